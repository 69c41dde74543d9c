#pragma once

#include "ui/action/IAction.h"
#include "ui/timeline/ProxyTimeLine.h"

/// A step that drives one action, in place of ActionMgr, and ends with it. The proxy owns the action: it is aborted
/// when the proxy has died.
class ActionTimeLine : public ProxyTimeLine {
public:
    explicit ActionTimeLine(HeldAction action, IEventDispatcher* proxy = nullptr, std::string name = "ActionTimeLine");

    void forget(IEventDispatcher& listener) override;

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override;
    void onRepeat() override;

private:
    HeldAction m_action;
};

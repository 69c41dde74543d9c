#pragma once

#include "base/IEventDispatcher.h"

class IScreen;
class SceneMgrEvent;

/// Lends the lobby's mask, on which the big wins play, to the slot screen for as long as that is in front.
class CrossSceneMgr : public IEventDispatcher {
public:
    static CrossSceneMgr& getInstance();

    bool initialize();
    void terminate() {}
    void reset() {}

private:
    void onScreenSwitched(const SceneMgrEvent& event);

    const IScreen* m_screen = nullptr;  ///< Only ever compared.
};

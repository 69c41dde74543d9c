#pragma once

#include "base/IEventDispatcher.h"
#include "ui/action/ActionEvent.h"
#include "ui/action/Callback.h"
#include "ui/action/TweenUtil.h"

#include <cstdint>
#include <memory>

class IWindow;

/// Something that takes frame time: it animates a window, waits, calls back or groups other actions. ActionMgr, a
/// group or an ActionTimeLine drives it.
///
/// An action whose window has died keeps its timing and its events. A listener may start, remove or destroy any
/// action, the one that called it included.
class IAction : public IEventDispatcher {
public:
    enum Flag : uint32_t { FLAG_PROTECTED = 1 };  ///< Survives ActionMgr::removeAllActions.

    IAction(IWindow* target, uint32_t id);

    uint32_t getId() const { return m_id; }
    void setId(uint32_t id) { m_id = id; }
    IWindow* getTargetWindow() const { return m_target.get(); }
    bool isRunning() const { return m_running; }
    /// Returns whether the value changed, as does setActionFlag.
    bool setRunning(bool running);
    bool setActionFlag(uint32_t bits, bool on);
    bool checkActionFlag(uint32_t bits) const { return (m_flags & bits) == bits; }

    /// The curve shapes this action alone; a group does not hand it down.
    void setupTweenAndEase(TweenUtil::TWEEN_TYPE tween, TweenUtil::EASE_TYPE ease);
    void setTweenType(TweenUtil::TWEEN_TYPE tween) { m_tween = tween; }
    TweenUtil::TWEEN_TYPE getTweenType() const { return m_tween; }
    void setEaseType(TweenUtil::EASE_TYPE ease) { m_ease = ease; }
    TweenUtil::EASE_TYPE getEaseType() const { return m_ease; }
    float tweenUpdate(float t) const { return TweenUtil::tween(t, m_tween, m_ease); }

    /// The part of its last update's time that the action did not need.
    float getConsumeLeftTime() const { return m_consumeLeftTime; }
    void setConsumeLeftTime(float seconds) { m_consumeLeftTime = seconds; }

    /// Once `owner` has been destroyed nothing in this action runs any more, and its next update aborts it.
    void setOwner(IEventDispatcher* owner) { m_owner = Owner(owner); }
    void setGroup(IAction* group) { m_group = group; }

    /// Rewinds and raises ACTION_STARTED, unless the action is running.
    void start();
    /// Raises ACTION_STOPPED, if the action was running.
    void stop();
    /// Raises ACTION_ABORTED in any case. The actions in a group hear nothing of it.
    void abort();
    void restart();
    /// Does nothing unless the action is running.
    void systemUpdate(float dt);
    void systemReset() { reset(); }

protected:
    virtual void reset() = 0;
    virtual void update(float dt) = 0;
    virtual void internalAbort() {}

    /// False once a callback has destroyed or halted the action, a group round it or an owner of either.
    static bool goesOn(const WeakRef<IAction>& action);
    ActionEvent makeEvent(std::string_view id) const;

private:
    WeakRef<IWindow> m_target;
    WeakRef<IAction> m_group;
    Owner m_owner;
    uint32_t m_id;
    uint32_t m_flags = 0;
    bool m_running = false;
    float m_consumeLeftTime = 0;
    TweenUtil::TWEEN_TYPE m_tween = TweenUtil::TWEEN_TYPE_LINEAR;
    TweenUtil::EASE_TYPE m_ease = TweenUtil::EASE_IN;
};

using ActionPtr = std::unique_ptr<IAction>;

/// An action handed to whoever drives it: a unique_ptr gives it away, a reference lends it. A lent action that its
/// owner destroys reads null.
class HeldAction {
public:
    template <class Action>
    HeldAction(std::unique_ptr<Action> action) : m_action(action.get()), m_owned(std::move(action))
    {}
    HeldAction(IAction& action) : m_action(&action) {}
    HeldAction(std::nullptr_t) {}

    IAction* get() const { return m_action.get(); }
    IAction* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isOwned() const { return m_owned != nullptr; }
    bool isRunning() const { return m_action && m_action->isRunning(); }

private:
    WeakRef<IAction> m_action;
    ActionPtr m_owned;
};

#pragma once

#include "ui/action/IAction.h"

/// A member that runs one action at a time under ActionMgr, and stands in for an action id:
/// `ActionHandle m_pulse{this};`. The action dies with the owner.
class ActionHandle {
public:
    explicit ActionHandle(IEventDispatcher* owner) : m_owner(owner) {}

    /// Aborts the current action and starts this one. Returns it; null starts nothing.
    IAction* run(ActionPtr action);
    /// Returns whether an action was running.
    bool cancel();

    /// The action while it runs; else null.
    IAction* get() const { return m_action && m_action->isRunning() ? m_action.get() : nullptr; }
    bool isActive() const { return get() != nullptr; }

private:
    IEventDispatcher* m_owner;
    WeakRef<IAction> m_action;
};

#pragma once

#include "ui/action/ActionHandle.h"
#include "ui/action/Actions.h"

// For actions that carry a flow forward or tidy up at their end, and so must survive `ActionMgr::removeAllActions`.

inline ActionPtr protect(ActionPtr action)
{
    action->setActionFlag(IAction::FLAG_PROTECTED, true);
    return action;
}

/// An ActionHandle that protects whatever it runs.
class ProtectedActionHandle : private ActionHandle {
public:
    using ActionHandle::ActionHandle;
    using ActionHandle::cancel;
    using ActionHandle::isActive;

    IAction* run(ActionPtr action) { return ActionHandle::run(protect(std::move(action))); }
};

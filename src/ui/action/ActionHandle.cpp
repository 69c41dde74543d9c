/*
 * Watches the action through a weak reference, taken before its ownership moves to the manager.
 */
#include "ui/action/ActionHandle.h"

#include "ui/action/Actions.h"

#include <utility>

IAction* ActionHandle::run(ActionPtr action)
{
    cancel();
    m_action = action.get();
    return runAction(m_owner, std::move(action));
}

bool ActionHandle::cancel()
{
    return ActionMgr::getInstance().removeAction(get());
}

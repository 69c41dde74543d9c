/*
 * Steps the listed actions by index, because their callbacks may start or remove others in the
 * middle of a walk. Removals and natural ends merely mark an entry. dropFinished erases the marked
 * ones, and while m_walks is above zero it leaves them for a later update.
 */
#include "ui/action/ActionMgr.h"

#include <algorithm>

ActionMgr& ActionMgr::getInstance()
{
    // Never destroyed: other singletons remove their actions from their destructors, in no known order.
    static ActionMgr& manager = *new ActionMgr;
    return manager;
}

void ActionMgr::terminate()
{
    for (ACTION_INFO_tag& entry : m_actions)
        entry.finished |= entry.action.isOwned();
    dropFinished();
}

bool ActionMgr::runAction(HeldAction action)
{
    IAction* started = action.get();
    // Marked entries count too, so an action that has just been removed cannot be run again until
    // it has been dropped.
    if (!started || std::ranges::any_of(m_actions, [&](const auto& entry) { return entry.action.get() == started; }))
        return false;
    m_actions.push_back({std::move(action)});
    // Listed first, so that a listener of the start can already find and remove the action.
    started->start();
    return true;
}

void ActionMgr::systemUpdate(float dt)
{
    dropFinished();
    ++m_walks;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_actions[i].finished && m_actions[i].action)
            m_actions[i].action->systemUpdate(dt);
        // The mark is sticky: an action that was removed and then restarted by a listener is still
        // dropped.
        m_actions[i].finished |= !m_actions[i].action.isRunning();
    }
    --m_walks;
}

void ActionMgr::dropFinished()
{
    if (m_walks > 0)
        return;
    // They die once the list is whole again: what their callbacks captured may call the manager as it goes.
    std::vector<HeldAction> dropped;
    for (ACTION_INFO_tag& entry : m_actions) {
        if (entry.finished)
            dropped.push_back(std::move(entry.action));
    }
    std::erase_if(m_actions, [](const ACTION_INFO_tag& entry) { return entry.finished; });
}

/// Actions that the listeners start meanwhile are left alone.
template <class Predicate>
bool ActionMgr::abortIf(Predicate matches)
{
    bool any = false;
    ++m_walks;
    for (size_t i = 0, count = m_actions.size(); i < count; ++i) {
        if (m_actions[i].action && matches(m_actions[i])) {
            any = true;
            // Marked before the abort, so a listener that removes the same id skips this entry.
            m_actions[i].finished = true;
            m_actions[i].action->abort();
        }
    }
    --m_walks;
    return any;
}

bool ActionMgr::removeAction(IAction* action)
{
    // Null matches nothing, since abortIf tests the held action first; ActionHandle::cancel passes
    // null when idle.
    return abortIf([action](const ACTION_INFO_tag& entry) { return entry.action.get() == action; });
}

bool ActionMgr::removeActionById(uint32_t id)
{
    return abortIf([id](const ACTION_INFO_tag& entry) { return !entry.finished && entry.action->getId() == id; });
}

void ActionMgr::removeAllActions()
{
    abortIf([](const ACTION_INFO_tag& entry) { return !entry.action->checkActionFlag(IAction::FLAG_PROTECTED); });
}

bool ActionMgr::isActionRunning(uint32_t id) const
{
    const auto first = std::ranges::find_if(
        m_actions, [id](const ACTION_INFO_tag& entry) { return entry.action && entry.action->getId() == id; });
    return first != m_actions.end() && !first->finished;
}

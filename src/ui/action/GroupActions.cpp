/*
 * Runs actions inside other actions: a group passes its own updates down and learns from isRunning
 * when a member has ended. Listeners of a member may abort, restart or destroy the group, so
 * goesOn is asked before the group touches its state again.
 */
#include "ui/action/GroupActions.h"

#include <utility>

namespace {

/// An aborted group leaves its actions running, so its next run must halt them to have them start afresh.
void rewindAction(const HeldAction& action)
{
    if (action) {
        action->setRunning(false);
        action->systemReset();
    }
}

}  // namespace

ActionLoop::ActionLoop(HeldAction inner, int times, uint32_t id)
    : IAction(nullptr, id), m_inner(std::move(inner)), m_times(times)
{
    if (m_inner)
        m_inner->setGroup(this);
}

void ActionLoop::reset()
{
    m_remaining = m_times;
    rewindAction(m_inner);
}

void ActionLoop::update(float dt)
{
    const WeakRef<IAction> self(this);
    if (!m_inner.isRunning()) {
        if (m_remaining == 0 || !m_inner) {
            stop();
            return;
        }
        // With 2 times the count goes 2, 1, 0, and the update after the second run stops the loop.
        // A negative count is neither zero nor lowered, so the loop never ends by itself.
        if (m_remaining > 0)
            --m_remaining;
        m_inner->start();
    }
    if (goesOn(self) && m_inner)
        m_inner->systemUpdate(dt);
}

void ActionGroup::addAction(HeldAction action)
{
    if (!action)
        return;
    action->setGroup(this);
    m_actions.push_back({std::move(action)});
}

void ActionGroup::reset()
{
    for (SUB_ACTION_INFO_tag& entry : m_actions) {
        entry.started = false;
        rewindAction(entry.action);
    }
}

bool ActionGroup::advance(size_t index, float dt)
{
    const WeakRef<IAction> self(this);
    if (!std::exchange(m_actions[index].started, true) && m_actions[index].action)
        m_actions[index].action->start();
    if (goesOn(self) && m_actions[index].action)
        m_actions[index].action->systemUpdate(dt);
    // A reset clears the flag that was set above, so a false one means that a listener restarted
    // the group and the caller's index is stale.
    const auto wasRestarted = [&] { return !m_actions[index].started; };
    return goesOn(self) && !wasRestarted();
}

void ActionSequeue::reset()
{
    ActionGroup::reset();
    m_index = 0;
    m_carry = 0;
}

void ActionSequeue::update(float dt)
{
    m_carry += dt;
    if (m_index < m_actions.size()) {
        if (!advance(m_index, std::exchange(m_carry, 0.f)) || m_actions[m_index].action.isRunning())
            return;
        // After a step that leaves 0.1, an update of 0.2 gives the next step 0.3.
        if (const IAction* finished = m_actions[m_index].action.get())
            m_carry = finished->getConsumeLeftTime();
        if (++m_index < m_actions.size())
            return;
    }
    // An empty sequence gets here at its first update, with all of dt left.
    setConsumeLeftTime(m_carry);
    stop();
}

void ActionCombine::update(float dt)
{
    bool done = true;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!advance(i, dt))
            return;
        // Ended members are visited again in later updates, but systemUpdate ignores them.
        done &= !m_actions[i].action.isRunning();
    }
    if (done)
        stop();
}

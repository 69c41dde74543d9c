/*
 * Ties an action to the stages of a step: the start restarts it, each update advances it, and the
 * step's own work is over when it no longer runs.
 */
#include "ui/timeline/ActionTimeLine.h"

ActionTimeLine::ActionTimeLine(HeldAction action, IEventDispatcher* proxy, std::string name)
    : ProxyTimeLine(std::move(name), proxy), m_action(std::move(action))
{
    if (m_action && proxy)
        m_action->setOwner(proxy);
}

void ActionTimeLine::forget(IEventDispatcher& listener)
{
    if (m_action)
        m_action->unregisterEvent(&listener);
    ProxyTimeLine::forget(listener);
}

void ActionTimeLine::onStart()
{
    ProxyTimeLine::onStart();
    // A step that was reset in mid-play has left its action running.
    if (m_action)
        m_action->restart();
}

bool ActionTimeLine::onInternalUpdate(float dt)
{
    if (m_action)
        m_action->systemUpdate(dt);
    // Checked after the action has advanced, so the update in which it finishes no longer reaches
    // the update hook.
    if (!m_action.isRunning())
        return false;
    // The result is ignored: neither the hook nor a time limit ends this step, only the action
    // does.
    ProxyTimeLine::onInternalUpdate(dt);
    return true;
}

void ActionTimeLine::onInternalStop()
{
    ProxyTimeLine::onInternalStop();
    if (m_action.isRunning())
        m_action->stop();
}

void ActionTimeLine::onInternalAbort()
{
    ProxyTimeLine::onInternalAbort();
    if (m_action.isRunning())
        m_action->abort();
}

void ActionTimeLine::onRepeat()
{
    ProxyTimeLine::onRepeat();
    if (m_action)
        m_action->systemReset();
}

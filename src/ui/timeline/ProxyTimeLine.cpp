/*
 * Passes the stages of a timeline on to hooks bound to a proxy, and decides from the update hook
 * or the time limit how long the step's own work lasts.
 */
#include "ui/timeline/ProxyTimeLine.h"

ProxyTimeLine::ProxyTimeLine(std::string name, IEventDispatcher* proxy, Hook onStart, bool timeLimit, float limit,
                             UpdateHook onInternalUpdate, Hook onInternalStop, Hook onInternalAbort)
    : TimeLine(std::move(name)), m_proxy(proxy), m_timeLimited(timeLimit), m_timeLimit(limit)
{
    m_hooks.start = std::move(onStart);
    m_hooks.internalUpdate = std::move(onInternalUpdate);
    m_hooks.internalStop = std::move(onInternalStop);
    m_hooks.internalAbort = std::move(onInternalAbort);
}

void ProxyTimeLine::setTimeLimit(bool limited, float seconds)
{
    m_timeLimited = limited;
    m_timeLimit = seconds;
}

void ProxyTimeLine::forget(IEventDispatcher& listener)
{
    // The hooks act on the proxy, so all of them go at once when it is the listener to forget.
    if (m_proxy.get() == &listener)
        m_hooks = {};
    TimeLine::forget(listener);
}

void ProxyTimeLine::onStart()
{
    // Each loop starts anew, so the limit holds for one loop and not for their sum.
    m_workTime = 0;
    call(m_hooks.start, TimeLineEvent::TIME_LINE_START);
}

bool ProxyTimeLine::onInternalUpdate(float dt)
{
    m_workTime += dt;
    // A callable hook decides alone, and the time limit is then ignored.
    if (m_hooks.internalUpdate.isCallableFor(m_proxy))
        return m_hooks.internalUpdate(m_proxy, dt);
    // With a limit of 2, the update that brings the work time to 2 ends the work.
    return m_timeLimited && (m_timeLimit < 0 || m_workTime < m_timeLimit);
}

void ProxyTimeLine::call(const Hook& hook, std::string_view id)
{
    if (!hook.isCallableFor(m_proxy))
        return;
    TimeLineEvent event(id);
    event.setEventDispatcher(this);
    hook(m_proxy, event);
}

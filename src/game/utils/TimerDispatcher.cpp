/*
 * Keeps timers in a map by id and walks them once a frame in run, which advances the clock, fires
 * what is due and erases timers whose target is null.
 */
#include "game/utils/TimerDispatcher.h"

TimerDispatcher& TimerDispatcher::getInstance()
{
    static TimerDispatcher instance;
    return instance;
}

int32_t TimerDispatcher::add(IEventDispatcher* target, TimerFunction function, TIMER_INFO info)
{
    info.id = ++m_nLatestTimerId;
    // Starting from the current clock makes the first firing wait a full interval.
    m_timers.emplace(info.id, Timer{info, target, std::move(function), m_clock});
    return info.id;
}

void TimerDispatcher::unScheduleTimerFunction(int32_t id)
{
    // Only `run` erases, because this may be called from inside its walk.
    if (const auto found = m_timers.find(id); found != m_timers.end())
        found->second.target.reset();
}

void TimerDispatcher::run(float dt)
{
    m_clock += dt;
    for (auto entry = m_timers.begin(); entry != m_timers.end();) {
        Timer& timer = entry->second;
        if (timer.target && static_cast<float>(m_clock - timer.lastFiring) >= timer.info.interval)
            fire(timer);
        // The next entry is looked up only after firing, so timers added by the function are
        // reached in this same walk.
        entry = timer.target ? std::next(entry) : m_timers.erase(entry);
    }
}

void TimerDispatcher::fire(Timer& timer) const
{
    ++timer.info.firedCount;
    timer.function(timer.info);
    timer.lastFiring = m_clock;
    // Tested after the call, so even a repeat count of 0 fires once.
    if (timer.info.firedCount >= timer.info.repeatCount)
        timer.target.reset();
}

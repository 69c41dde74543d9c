/*
 * Drives a listener from a repeating scheduled call while CustomTimer keeps the time. Starting
 * sets the time, resuming schedules onTimer, and both resume and each tick go through update,
 * which notifies the listener.
 */
#include "game/utils/CountDownUtil.h"

#include "base/Assert.h"
#include "game/utils/TimerDispatcher.h"

#include <utility>

void CountDownUtil::startTime(int32_t seconds)
{
    m_timer.startup(seconds);
    m_elapsed = 0;
    m_total = static_cast<float>(seconds);
    if (m_timer.isTimerOver())
        pause();
}

void CountDownUtil::resume()
{
    if (m_timer.isTimerOver())
        return;
    // A second resume must not schedule a second timer, since m_timerId can hold only one to
    // cancel.
    if (!isRunning()) {
        m_timerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &CountDownUtil::onTimer, m_interval,
                                                                         TimerDispatcher::kForever);
    }
    update();
}

void CountDownUtil::pause()
{
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_timerId, 0));
}

void CountDownUtil::setInterval(float seconds)
{
    GAME_ASSERT(seconds > 0);
    m_interval = seconds;
}

void CountDownUtil::onTimer()
{
    m_elapsed = m_total - getRemain();
    update();
}

void CountDownUtil::update()
{
    // Unscheduling comes before the event, so the listener already sees isRunning() as false on
    // the last call.
    if (m_timer.isTimerOver())
        pause();
    // The listener may start and resume the countdown again, or destroy it.
    if (std::exchange(m_notifying, true))
        return;
    const WeakRef<CountDownUtil> self(this);
    dispatchEvent(CountDownEvent(CountDownEvent::UPDATE_TIME));
    if (self)
        m_notifying = false;
}

#pragma once

#include "base/IEventDispatcher.h"
#include "game/utils/CustomTimer.h"

#include <cstdint>

struct CountDownEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(UPDATE_TIME);
};

/// A countdown that calls one listener at an interval, and once more when no time is left. Pausing stops the calls,
/// not the time.
class CountDownUtil : public IEventDispatcher {
public:
    /// Starts the time and sets the listener. The calls begin with `resume`.
    template <class Listener, class Handler>
    void startup(int32_t seconds, Listener* listener, Handler handler)
    {
        setupNotifyHandler(listener, handler);
        startTime(seconds);
    }

    /// Replaces the listener. The handler is one that `registerEvent` takes.
    template <class Listener, class Handler>
    void setupNotifyHandler(Listener* listener, Handler handler)
    {
        clearAllEvents();
        registerEvent(CountDownEvent::UPDATE_TIME, listener, handler);
    }

    /// Calls the listener at once and then at the interval. Does nothing when no time is left.
    void resume();
    void pause();
    bool isRunning() const { return m_timerId != 0; }

    /// In seconds, above 0. It takes effect at the next `resume` after a pause.
    void setInterval(float seconds);

    float getRemain() const { return m_timer.getRemainFloat(); }
    /// Seconds gone at the latest tick.
    float getElapsed() const { return m_elapsed; }
    float getTotal() const { return m_total; }

private:
    void startTime(int32_t seconds);
    void onTimer();
    void update();

    CustomTimer m_timer;
    int32_t m_timerId = 0;
    float m_interval = 1;
    float m_elapsed = 0;
    float m_total = 0;
    bool m_notifying = false;
};

#pragma once

#include "base/IEventDispatcher.h"

#include <cstdint>

struct ScheduleProxyEvent : IEvent {
    EVENT_ID(SCHEDULE_EVENT);

    explicit ScheduleProxyEvent(float seconds) : IEvent(SCHEDULE_EVENT), dt(seconds) {}

    float dt;  ///< Seconds since the last call.
};

/// Has the engine's scheduler call one listener at an interval, until told to stop or destroyed.
class ScheduleProxy : public IEventDispatcher {
public:
    ScheduleProxy();
    ~ScheduleProxy() override;

    /// Replaces any earlier schedule. The handler is one that `registerEvent` takes.
    template <class Listener, class Handler>
    void scheduleUpdate(float interval, Listener* listener, Handler handler)
    {
        unscheduleUpdate();
        registerEvent(ScheduleProxyEvent::SCHEDULE_EVENT, listener, handler);
        start(interval);
    }

    void unscheduleUpdate();

private:
    void start(float interval);

    uint64_t m_callbackId = 0;
};

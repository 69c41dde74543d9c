#include "game/utils/ScheduleProxy.h"

#include "engine/Scheduler.h"

#include <utility>

ScheduleProxy::ScheduleProxy()
{
    // A singleton may own the proxy; built first, the scheduler is destroyed after it.
    engine::Scheduler::getInstance();
}

ScheduleProxy::~ScheduleProxy()
{
    unscheduleUpdate();
}

void ScheduleProxy::unscheduleUpdate()
{
    clearAllEvents();
    engine::Scheduler::getInstance().cancel(std::exchange(m_callbackId, 0));
}

void ScheduleProxy::start(float interval)
{
    m_callbackId = engine::Scheduler::getInstance().callEvery(
        interval, [this](float dt) { dispatchEvent(ScheduleProxyEvent(dt)); });
}

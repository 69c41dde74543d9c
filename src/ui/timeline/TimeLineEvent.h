#pragma once

#include "base/IEvent.h"

/// Raised by a timeline at each stage of its life. A step is over at TIME_LINE_END or, when it never began, at
/// TIME_LINE_SKIP_BEGIN.
struct TimeLineEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(TIME_LINE_BEGIN);
    EVENT_ID(TIME_LINE_START);
    EVENT_ID(TIME_LINE_STOP);
    EVENT_ID(TIME_LINE_ABORT);
    EVENT_ID(TIME_LINE_INTERNAL_STOP);
    EVENT_ID(TIME_LINE_INTERNAL_ABORT);
    EVENT_ID(TIME_LINE_SKIP_START);
    EVENT_ID(TIME_LINE_SKIP_BEGIN);
    EVENT_ID(TIME_LINE_REPEATE);
    EVENT_ID(TIME_LINE_END);
    EVENT_ID(TIME_LINE_PAUSE);
    EVENT_ID(TIME_LINE_RESUME);
    EVENT_ID(TIME_LINE_POST_UPDATE);
};

#pragma once

#include "base/IEvent.h"

/// Raised by a `ProgressBarSummary` on its way.
struct ProgressBarExpEvent : IEvent {
    EVENT_ID(EVENT_REACH_NODE);
    EVENT_ID(EVENT_LEVEL_UP);
    EVENT_ID(EVENT_ACTION_END);

    explicit ProgressBarExpEvent(std::string_view id, int node = 0) : IEvent(id), nodeId(node) {}

    int nodeId;  ///< The node that was reached, from 1.
};

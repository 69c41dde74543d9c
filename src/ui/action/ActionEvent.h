#pragma once

#include "base/IEvent.h"

#include <cstdint>

class IWindow;

/// Raised by an action on itself.
struct ActionEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(ACTION_STARTED);
    EVENT_ID(ACTION_STOPPED);
    EVENT_ID(ACTION_ABORTED);
    EVENT_ID(ACTION_CALLBACK);

    uint32_t actId = 0;
    IWindow* target = nullptr;
    uint32_t userValue = 0;  ///< This and the pointer are set by an ActionCallback only.
    void* userData = nullptr;
};

#pragma once

#include "base/IEvent.h"

/// Raised by a window on itself.
struct WindowEvent : IEvent {
    using IEvent::IEvent;

    /// Comes from `IWindow`'s destructor: the parts of derived classes are already gone.
    EVENT_ID(WINDOW_DESTROYED);
};

/// Raised by the window that a touch ends up at; `UiSystem::getCurrentMousePos` tells where. The PRE and POST events
/// are raised by that window's ancestors too.
struct TouchEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(TOUCH_EVENT_BEGIN);
    EVENT_ID(TOUCH_EVENT_MOVE);
    EVENT_ID(TOUCH_EVENT_END);
    EVENT_ID(TOUCH_EVENT_CANCELLED);
    EVENT_ID(TOUCH_EVENT_PRE_BEGIN);
    EVENT_ID(TOUCH_EVENT_POST_END);
};

/// Raised by a button, which is the event's dispatcher.
struct ButtonEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(BUTTON_CLICKED);
    EVENT_ID(BUTTON_CHECKED);
    EVENT_ID(BUTTON_TOUCHED);
};

/// Raised by a window whose content moves.
struct ScrollEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(SCROLL_CHANGE);
    EVENT_ID(SCROLL_ACTION_START);
    EVENT_ID(SCROLL_ACTION_STOP);
    EVENT_ID(SCROLL_READY_SCROLL);
};

/// Raised by a `TabBar` on every click on a tab; ask the bar for its selected index.
struct TabBarEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(TAB_CHANGED);
};

/// Raised by `UiSystem`: once a frame, and for a call that was scheduled with it.
struct SystemEvent : IEvent {
    explicit SystemEvent(std::string_view id, float seconds = 0) : IEvent(id), dt(seconds) {}

    EVENT_ID(HIGH_FREQ_UPDATE);
    EVENT_ID(SCHEDULE_UPDATE);

    float dt;  ///< Seconds since the previous frame; 0 for a scheduled call.
};

#pragma once

#include "base/IEvent.h"

/// Raised on itself by a page of the room screen, or by one of its options.
struct PanelCardInfoEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_CLICK_BUTTON);    ///< Move on.
    EVENT_ID(EVENT_FLIP_CARD_OVER);  ///< The card picks are over.
    EVENT_ID(EVENT_CLICK_BUY_CARD);  ///< A purchase has been requested.
};

#pragma once

#include "base/IEvent.h"

#include <cstdint>

/// Raised on HandlerTheme.
struct HandlerThemeEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(ENTER_THE_THEME);
    EVENT_ID(ENTER_THE_THEME_FAILED);
    EVENT_ID(PRE_LEAVE_THE_THEME);  ///< The session can still be read.
    EVENT_ID(LEAVE_THE_THEME);
    EVENT_ID(LEAVE_THE_THEME_FAILED);
    EVENT_ID(THEME_INFO_UPDATED);
    EVENT_ID(LEVLUP_UPDATE_BET_INFO);
    EVENT_ID(THEME_SPECIAL_ICON_INFO);
    EVENT_ID(BOOST_CONSUME_INFO);  ///< Nothing raises it.

    int32_t themeId = 0;  ///< With ENTER_THE_THEME.
};

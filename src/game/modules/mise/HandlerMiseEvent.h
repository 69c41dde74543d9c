#pragma once

#include "base/IEvent.h"

#include <string>

/// Raised on HandlerMise.
struct HandlerMiseEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(ADD_SYSTEM_MESSAGE);  ///< Has listeners, but nothing raises it.
    EVENT_ID(UPDATE_UNLOCK_INFO);
    EVENT_ID(UPDATE_CLIENT_UNLOCK_INFO);
    EVENT_ID(UPDATE_ROLE_HEAD_ICON);
    EVENT_ID(GAME_RESET);
    EVENT_ID(UPDATE_UNREAD_ACTIVITY);
    EVENT_ID(UPDATE_ACTIVITY_INFO);

    std::string text;      ///< With ADD_SYSTEM_MESSAGE.
    std::string headPath;  ///< With UPDATE_ROLE_HEAD_ICON: the picture that was uploaded.
};

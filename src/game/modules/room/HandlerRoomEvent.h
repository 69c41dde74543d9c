#pragma once

#include "base/IEvent.h"

#include <cstdint>

/// Raised on HandlerRoom.
struct HandlerRoomEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_ENTER_ROOM);  ///< With `roomId` and `showRules`.
    EVENT_ID(EVENT_ENTER_ROOM_FAILED);
    EVENT_ID(EVENT_LEAVE_ROOM);
    EVENT_ID(EVENT_BUY_CARD_SUSSESS);
    EVENT_ID(EVENT_BUY_CARD_FAILED);    ///< The server refused; cards can be bought again.
    EVENT_ID(EVENT_UPDATE_ROOM_STATE);  ///< With `bingosLeft` and `newHigh`, except at the start of a round.
    EVENT_ID(EVENT_INIT_PLAYER_LIST);
    EVENT_ID(EVENT_UPDATE_PLAYER_LIST);  ///< Players have arrived; with `value`.
    EVENT_ID(EVENT_BET_FAIL);
    EVENT_ID(EVENT_BOX_SKIP);

    int32_t roomId = 0;
    uint64_t value = 0;
    int32_t bingosLeft = 0;
    bool newHigh = false;  ///< The round has no fewer bingos left than it ever had.
    bool showRules = true;
};

#pragma once

#include "base/IEvent.h"

/// Raised on HandlerMiniGame. It carries nothing: listeners read the handler.
struct HandlerMiniGameEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(ENTER_MINI_GAME_RESPONSE);
    EVENT_ID(TIME_TO_ENTER_MINI_GAME);   ///< The script has all that it needs to begin.
    EVENT_ID(MINI_GAME_STAGE_RESPONSE);  ///< Of an open-card or a buffer game.
    EVENT_ID(MINI_GAME_FIND_PAIR_RESPONSE);
    EVENT_ID(MINI_GAME_RESPIN_SPIN_RESPONSE);
    EVENT_ID(MINI_GAEME_RESPIN_COUNT_RESPONSE);  ///< Never raised; scripts know the name.
    EVENT_ID(LEAVE_MINI_GAME_RESPONSE);          ///< Also when the server names a game of no known type.
    EVENT_ID(MINI_GAME_BINGO_TIMES);
    EVENT_ID(MINI_GAME_CLIENT_BINGO_UPDATE);
};

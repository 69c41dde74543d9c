#pragma once

#include "base/IEvent.h"

/// Raised on HandlerMiniGame. It carries nothing: listeners read the handler.
struct HandlerMiniGameEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(MINI_GAME_BINGO_TIMES);
    EVENT_ID(MINI_GAME_CLIENT_BINGO_UPDATE);
};

#pragma once

#include "server/GameEvents.h"

// What the bingo rooms publish besides `RoundStarted`, `CellDaubed`, `BingoWon` and `RoundOver`. An observer of any of
// them may act on the player's seat (`Bingo::seatOf`): the round never ends while it is being told.

namespace server {

class Seat;

/// What a round has earned so far. All of it is paid at its end.
struct Winnings {
    int64_t coins = 0;
    int32_t cash = 0;
    int32_t boosts = 0;  ///< Of any kind.
    int32_t experience = 0;
    int32_t chests = 0;
    int32_t picks = 0;
    int32_t eggs = 0;  ///< Only reported: the room that hides them also pays for them.
};

/// The client has been told that it is in the room, also after a restart.
struct RoomEntered {
    Player& player;
    int32_t roomId;
};

/// A restarted client has been sent its round so far. Whatever else lies on its cards must be sent again now.
struct RoundResumed {
    Player& player;
    int32_t roomId;
};

/// A daub counts and is about to be acknowledged. An observer may change the experience that it earns.
struct DaubScored {
    Seat& seat;
    int32_t& experience;
};

/// The player's round is over and is about to be paid. An observer may add to the winnings.
struct PayOutDue {
    Seat& seat;
    Winnings& winnings;
};

/// A prize is put under one of the cards to pick from. The feature that knows boosts, or collection items, replaces
/// an id of 0 with a real one.
struct PickPrizeDrawn {
    Player& player;
    int32_t roomId;
    Reward& prize;
};

}  // namespace server

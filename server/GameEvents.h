#pragma once

#include "server/Reward.h"

#include <cstdint>

// What features tell each other through `World::publish`. Observers run at once, in the order of the feature table.
// Any structure can be an event; those that concern many features stand here. Bots raise none.

namespace server {

class Player;

/// `Player::pay` was given something other than money. The feature that keeps such things adds it and tells the client.
struct ItemGranted {
    Player& player;
    Reward reward;
};

/// `Player::charge` has taken coins.
struct CoinsSpent {
    Player& player;
    int64_t amount;
};

struct ExperienceGained {
    Player& player;
    int64_t amount;
};

/// Once for each level gained.
struct LevelReached {
    Player& player;
    int32_t level;
};

/// The player has been sent the cards and the start of a round.
struct RoundStarted {
    Player& player;
    int32_t roomId;
    int32_t cards;
};

struct CellDaubed {
    Player& player;
    int32_t roomId;
    int32_t card;
    int32_t row;
    int32_t column;
    bool automatic;  ///< By a boost, not by the player's finger.
};

struct BingoWon {
    Player& player;
    int32_t roomId;
    int32_t card;
    int32_t rank;  ///< From 1.
};

/// The winnings are paid; the client has not been told of the end yet.
struct RoundOver {
    Player& player;
    int32_t roomId;
    int32_t cards;
    int32_t bingos;
    int64_t coinsWon;
    int64_t cashWon;
};

struct ReelsSpun {
    Player& player;
    int32_t themeId;
    int64_t coinsBet;  ///< 0 for a free spin.
    int64_t coinsWon;
};

/// The store has confirmed a payment, and the goods are delivered.
struct PurchaseMade {
    Player& player;
    int32_t productId;
    Reward goods;
};

}  // namespace server

#pragma once

#include "server/mini_games/MiniGameRules.h"

namespace server {

/// Plays bonus games to their end, to measure what they pay. Only the game of pairs takes skill; the defaults are those
/// of an ordinary player.
struct SimulatedPlayer {
    /// The coins that one game pays for a stake.
    int64_t play(const MiniGameRules& rules, int32_t miniGameId, int64_t stake, Random& random) const;

    double memory = 0.7;  ///< The chance that a card which was seen is kept in mind.
    double secondsPerCard = 1;
};

}  // namespace server

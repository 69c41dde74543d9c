#pragma once

#include "server/slots/SlotMachine.h"

#include <functional>

namespace server {

/// What a machine paid over many spins at all its lines, the free spins and bonus games that they won included.
struct SlotSimulation {
    /// Plays a bonus game for a stake, and gives the coins won.
    using BonusGame = std::function<int64_t(int64_t stake)>;

    static SlotSimulation run(const SlotMachine& machine, int64_t paidSpins, const BonusGame& playBonusGame,
                              Random& random);

    // For each coin wagered.
    double returnToPlayer = 0;  ///< In coins.
    double bonusReturn = 0;     ///< The part of that which bonus games paid.
    double gems = 0;
    // For each paid spin.
    double wins = 0;
    double freeSpins = 0;
    double bonusGames = 0;
};

}  // namespace server

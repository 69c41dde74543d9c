#pragma once

#include "server/slots/SlotMachine.h"

namespace server {

/// What a machine paid over many spins at all its lines, the free spins that they won included.
struct SlotSimulation {
    /// A bonus game is taken to pay `bonusGameReturn` times its stake.
    static SlotSimulation run(const SlotMachine& machine, int64_t paidSpins, double bonusGameReturn, Random& random);

    double returnToPlayer = 0;  ///< Coins won for each coin wagered.
    // For each paid spin.
    double wins = 0;
    double freeSpins = 0;
    double bonusGames = 0;
};

}  // namespace server

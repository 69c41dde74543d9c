/*
 * Plays a machine at one fixed wager and averages what it pays over the paid spins.
 */
#include "server/slots/SlotSimulation.h"

namespace server {

SlotSimulation SlotSimulation::run(const SlotMachine& machine, int64_t paidSpins, const BonusGame& playBonusGame,
                                   Random& random)
{
    // Large enough that no gem is lost to rounding.
    const Wager wager{machine.lines, machine.coinsPerGem};
    const double share = 1 / static_cast<double>(paidSpins);
    // With 1000 paid spins and a wager of 200, a win of 50 adds 0.001 * 50 / 200 = 0.00025.
    const auto perCoin = [&](int64_t won) {
        return share * static_cast<double>(won) / static_cast<double>(wager.total());
    };
    SlotSimulation result;
    for (int64_t spinsLeft = paidSpins; spinsLeft > 0; --spinsLeft) {
        const SpinOutcome outcome = machine.evaluate(machine.spin(random), wager);
        const int64_t bonus = outcome.bonusStake > 0 ? playBonusGame(outcome.bonusStake) : 0;
        // Free spins lengthen the loop and their wins count, but share divides by the paid spins
        // alone. The loop runs out only if a spin wins fewer than one free spin on average.
        spinsLeft += outcome.freeSpins;
        result.returnToPlayer += perCoin(outcome.coins + bonus);
        result.bonusReturn += perCoin(bonus);
        result.gems += perCoin(outcome.gems);
        result.wins += outcome.coins > 0 ? share : 0;
        result.freeSpins += share * outcome.freeSpins;
        result.bonusGames += outcome.bonusStake > 0 ? share : 0;
    }
    return result;
}

}  // namespace server

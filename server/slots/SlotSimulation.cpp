#include "server/slots/SlotSimulation.h"

namespace server {

SlotSimulation SlotSimulation::run(const SlotMachine& machine, int64_t paidSpins, double bonusGameReturn,
                                   Random& random)
{
    const Wager wager{machine.lines, 1};
    const double share = 1 / static_cast<double>(paidSpins);
    SlotSimulation result;
    for (int64_t spinsLeft = paidSpins; spinsLeft > 0; --spinsLeft) {
        const SpinOutcome outcome = machine.evaluate(machine.spin(random), wager);
        const double won =
            static_cast<double>(outcome.coins) + static_cast<double>(outcome.bonusStake) * bonusGameReturn;
        spinsLeft += outcome.freeSpins;
        result.returnToPlayer += share * won / wager.lines;
        result.wins += outcome.coins > 0 ? share : 0;
        result.freeSpins += share * outcome.freeSpins;
        result.bonusGames += outcome.bonusStake > 0 ? share : 0;
    }
    return result;
}

}  // namespace server

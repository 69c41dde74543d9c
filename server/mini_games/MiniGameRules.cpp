/*
 * Turns the rules into play: scales a stake to a bet and builds the game for a type.
 */
#include "server/mini_games/MiniGameRules.h"

#include <algorithm>

namespace server {

int32_t MiniGameRules::Listing::betFor(int64_t stake) const
{
    // A stake of 250 at 50 percent gives 125. A stake of 1 would give 0 and is raised to 1.
    return static_cast<int32_t>(std::clamp<int64_t>(stake * betPercent / 100, 1, INT32_MAX));
}

std::unique_ptr<MiniGame> MiniGameRules::deal(MiniGameType type, int32_t bet, Random& random) const
{
    switch (type) {
    case MiniGameType::MODEL_OPENCARD: return std::make_unique<OpenCardGame>(openCard, random);
    case MiniGameType::MODEL_BUFFER: return std::make_unique<WheelGame>(wheel, bet, random);
    case MiniGameType::MODEL_FIND_PAIR: return std::make_unique<FindPairGame>(findPair, random);
    case MiniGameType::MODEL_RESPIN: return std::make_unique<RespinGame>(respin, random);
    }
    return nullptr;
}

}  // namespace server

/*
 * Looks for leaks by comparing the counts of live animations in the lobby before and after a
 * number of rounds. Both counts are taken after a pause long enough for running effects to end,
 * since an effect still in flight would look like a leak.
 */
#include "game/effects/FlopCoinParticle.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/effects/FlyStarParticle.h"
#include "game/effects/GeneralParticle.h"
#include "game/effects/LineParticle.h"
#include "game/effects/MarkParticle.h"
#include "game/effects/MovieClipParticle.h"
#include "support/BingoScenario.h"
#include "support/Environment.h"
#include "ui/timeline/TimeLine.h"

#include <map>

namespace {

// Related counters are added up under one name, so a failure names the kind of effect and not the
// class.
std::map<std::string, int> countLiveAnimations()
{
    return {{"timelines", TimeLine::m_nTotalTimeLines},
            {"clips", MovieClipParticle::m_TotalInst},
            {"daubs", MarkParticle::m_nTotalInst},
            {"flying money", FlyCoinParticle::m_TotalInstCoins + FlyCoinParticle::m_TotalInstGems},
            {"leaping coins", FlopCoinParticle::m_TotalInst},
            {"sparks", FlyStarParticle::m_TotalInst + LineParticle::m_TotalInst},
            {"emitters", GeneralParticle::m_TotalInst}};
}

using ManyRoundsScenario = BingoScenario;

TEST_F(ManyRoundsScenario, LeaveNoAnimationAndNoRoomArtBehind)
{
    // Short in the suite; LOTTAROO_ROUNDS=20 plays as many as a long evening does.
    const uint64_t rounds = fromEnvironment("LOTTAROO_ROUNDS", 2);
    constexpr double kLongestEffect = 8;
    startInLobby();
    runFor(kLongestEffect);
    // Includes whatever the lobby itself keeps running, so the comparison need not expect zeros.
    auto expected = countLiveAnimations();
    ++expected["clips"];  // The table keeps the clip of its rule from the first round on.

    // The room is entered once for all rounds, so what a round leaves behind adds up.
    enterRoom(kClassicRoom);
    for (uint64_t round = 0; round < rounds; ++round) {
        buyCards(1);
        startRound();
        winWithCorners(0);
        endRound();
        collectRewards();
    }
    leaveRoom();
    runFor(kLongestEffect);

    EXPECT_EQ(countLiveAnimations(), expected);
    // The counters do not cover textures, so the log has to show that the room's art was freed.
    EXPECT_TRUE(host().logged("free the texture theme01/"));
}

}  // namespace

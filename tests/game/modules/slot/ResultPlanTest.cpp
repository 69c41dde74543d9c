/*
 * Builds cue lists from slot results and checks them two ways: by total duration over combinations
 * of outcomes and win sizes, and by exact order when one spin brings both free spins and a bonus
 * game.
 */
#include "game/modules/slot/in_game/ResultPlan.h"

#include <gmock/gmock.h>

namespace {

using enum ResultPlan::Step;
using Cue = ResultPlan::Cue;

TEST(ResultPlanTest, EachResultTakesItsTime)
{
    struct Case {
        ResultPlan::Result result;
        int64_t totalBets;
        float seconds;
    };
    const Case cases[] = {
        {{}, 0, 1},
        {{.won = true}, 1, 3},
        {{.won = true, .specialWild = true}, 1, 5.5f},
        {{.newFreeSpins = true}, 0, 5.3f},
        {{.bonusGame = true, .won = true}, 1, 5.3f},
        {{.extraIcons = true}, 0, 2.3f},
        {{.bigWin = true}, 14, 7.5f},
        {{.bigWin = true}, 15, 8.5f},
        {{.bigWin = true}, 24, 8.5f},
        {{.bigWin = true}, 25, 12.5f},
        {{.bigWin = true, .newFreeSpins = true}, 10, 12.8f},
        {{.bigWin = true, .bonusGame = true, .newFreeSpins = true}, 10, 20.8f},
    };
    for (int index = 0; const Case& test : cases) {
        // With 250 as the second argument, 15 becomes a win of 3750. The pairs 14/15 and 24/25 sit
        // on either side of a step to a longer celebration.
        const ResultPlan plan(test.result, BigWinTimes::forWin(test.totalBets * 250, 250));
        float seconds = 0;
        for (const Cue& cue : plan.cues())
            seconds += cue.pause;
        EXPECT_FLOAT_EQ(seconds, test.seconds) << "case " << index++;
    }
}

TEST(ResultPlanTest, FreeSpinsAreAnnouncedBeforeTheBonusGame)
{
    // These pauses add up to 13.3 seconds; the last case of the table above adds 7.5 for its big
    // win and reaches 20.8.
    const std::vector<Cue> expected{{AddWinCoins}, {Outline, 3},    {MaskFadeIn, 0.3f}, {ScatterIcons, 2},
                                    {FreeSpin, 3}, {BonusIcons, 2}, {BonusGame, 3},     {End}};
    EXPECT_EQ(ResultPlan({.bonusGame = true, .newFreeSpins = true}, {}).cues(), expected);
}

}  // namespace

/*
 * Plays the fish room, where a daub in the top row lets water in and it spreads through the daubed
 * cells towards the bottom. The tests turn the water on the first card into a small text picture,
 * so that a whole flood can be compared at once. Water in the bottom row wins, and the next round
 * must start dry.
 */
#include "game/modules/in_game/PanelBingo.h"
#include "support/BingoScenario.h"

using namespace testing;

namespace {

class FishScenario : public BingoScenario {
protected:
    void dig(std::initializer_list<std::pair<int32_t, int32_t>> cells)
    {
        for (const auto& [row, column] : cells)
            daub(0, row, column);
    }

    /// Row by row: "~" for water that has arrived, "." for none.
    std::string water()
    {
        std::string picture;
        // Cells are numbered along the rows, five to a row, so index 7 is row 1, column 2.
        for (int32_t index = 0; index < 25; ++index) {
            const IWindow* pool = card(0).getBtnLottery(index)->findChildAs("m_PanelWater/m_PicWater");
            picture += index > 0 && index % 5 == 0 ? " " : "";
            // A pool slides in and has arrived only at (0, 0), so one still moving reads as dry.
            picture += pool->isVisible() && pool->getPosition() == Point{0, 0} ? '~' : '.';
        }
        return picture;
    }
};

TEST_F(FishScenario, ATopRowDaubFloodsTheChainBelowAndWaterAtTheBottomSavesTheFish)
{
    sitDown(805, 2);
    // No cell of the top row is among these, so there is no source and the card stays dry.
    dig({{1, 1}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 4}, {3, 0}});
    runFor(1);
    EXPECT_EQ(water(), "..... ..... ..... ..... .....");

    // The second daub cuts the first one's flood short.
    dig({{0, 1}});
    runFor(0.5);
    dig({{3, 3}});
    runFor(1.15);
    screenshot("fish-card");
    runFor(0.5);
    // Two daubed cells stay dry. Cell (1, 4) lies above the water in (2, 4), and (3, 0) is merely
    // the next index after it, on the other side of the card.
    EXPECT_EQ(water(), ".~... ~~... .~~~~ ...~. .....") << "water neither rises nor wraps round";
    EXPECT_FALSE(card(0).isPlayingResult());

    dig({{4, 3}});
    waitFor("the verdict", [this] { return card(0).isPlayingResult(); });
    runFor(1.3);
    screenshot("fish-saved");
    EXPECT_EQ(player.timesHeard("SFX_BINGO"), 0);
    waitFor("the win", [this] { return player.timesHeard("SFX_BINGO") == 1; });

    endRound();
    runFor(1);
    screenshot("fish-summary");
    collectRewards();
    buyCards(1);
    startRound();
    EXPECT_EQ(water(), "..... ..... ..... ..... .....");
    EXPECT_FALSE(player.seesWindow("m_PanelWaterLayer/m_PanelWater"));
}

}  // namespace

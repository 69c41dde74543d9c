/*
 * Digs up treasures in room 803 and compares what the cells show with what the server holds for
 * the seat's card. The first test asks the server where the treasures lie, daubs those cells and
 * follows pictures and winnings into the next round. The second plays the flight effect alone and
 * watches the children of the particle layer.
 */
#include "game/modules/in_game/PanelBingo.h"
#include "server/rooms/TreasureRoom.h"
#include "support/BingoScenario.h"
#include "ui/UiSystem.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Picture.h"

using namespace testing;

namespace {

using TreasureScenario = BingoScenario;

TEST_F(TreasureScenario, ADaubDigsUpItsTreasureWhichDoesNotOutlastTheRound)
{
    sitDown(803, 2);
    const auto buried = server().feature<server::TreasureRoom>().treasuresOf(seat().cards()[0], 0);
    const auto pictureOf = [this](const auto& treasure) {
        return cell(0, treasure.row, treasure.column).getPicReward();
    };
    // The tuple holds references into buried, and binding it to a const reference keeps the tuple
    // itself alive until the end of the test.
    const auto& [coins, experience, boost] = std::tie(buried[2], buried[3], buried[4]);

    daub(0, experience.row, experience.column);
    daub(0, boost.row, boost.column);
    daub(0, coins.row, coins.column);
    // The picture appears only after the reward has popped up, so it is checked once right after
    // the daub and again after the wait.
    EXPECT_FALSE(pictureOf(coins)->isVisible());
    player.waitToSee("150");
    runFor(0.15);
    screenshot("treasure-card");
    EXPECT_THAT(player.windows<PanelSpecialReward>(), SizeIs(1)) << "only this card's cell pays";
    EXPECT_TRUE(pictureOf(coins)->isVisible());
    EXPECT_EQ(pictureOf(coins)->getPieceInfo()->getId(), "formal_icon_a93");
    EXPECT_EQ(pictureOf(experience)->getPieceInfo()->getId(), "formal_icon_a16");
    EXPECT_EQ(pictureOf(boost)->getPieceInfo()->getId(), "formal_icon_a40");
    EXPECT_EQ(seat().winnings().coins, 150);
    EXPECT_EQ(seat().winnings().boosts, 1);

    winWithCorners(0);
    endRound();
    player.waitForWindow("m_PanelRdSummary/m_BtnContinue");
    runFor(1);
    screenshot("treasure-summary");
    collectRewards();
    buyCards(1);
    startRound();
    const auto buriedNow = server().feature<server::TreasureRoom>().treasuresOf(seat().cards()[0], 0);
    // Looks for an old place that the new round has not used again, since a picture there would be
    // right. If (1, 2) is in both lists it is passed over.
    const auto bare = std::ranges::find_if(buried, [&](const auto& old) {
        return std::ranges::none_of(buriedNow,
                                    [&](const auto& now) { return now.row == old.row && now.column == old.column; });
    });
    ASSERT_NE(bare, buried.end());
    daub(0, bare->row, bare->column);
    runFor(1);
    EXPECT_FALSE(pictureOf(*bare)->isVisible());
}

TEST_F(TreasureScenario, AFindPopsOutOfItsCellAndDriftsAway)
{
    sitDown(803, 1);
    const IWindow& topLayer = *UiSystem::getInstance().getParticleScreen();
    // The layer may hold other children already, so the effect is measured against this count.
    const int resting = topLayer.getNumChildren();
    cell(0, 3, 1).playTreasureChestEffect("formal_icon_b33");
    runFor(0.65);
    screenshot("treasure-chest-flight");
    ASSERT_EQ(topLayer.getNumChildren(), resting + 1);
    EXPECT_LT(topLayer.getChildren().back()->getScreenPositionCenter().y,
              cell(0, 3, 1).getScreenPositionCenter().y - 10);
    runFor(1);
    EXPECT_EQ(topLayer.getNumChildren(), resting);
}

}  // namespace

/*
 * Plays the Easter room, where an egg in each column moves down as cells are daubed and wins when
 * it reaches its basket. The tests read the positions of the pictures on the first card after
 * giving the moves time to run. They then follow the eggs through collecting, opening and rewards,
 * including a refused claim, more eggs than fit in view and the dates in the rules.
 */
#include "base/Format.h"
#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/easter/HandlerEaster.h"
#include "game/modules/in_game/easter/PanelEasterEgg.h"
#include "support/BingoScenario.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Picture.h"

using namespace testing;

namespace {

constexpr int32_t kEasterRoom = 804;

class EasterScenario : public BingoScenario {
protected:
    // The format must hold one `%d` for the column. The position returned is the picture's own,
    // relative to its parent.
    float yOf(const char* format, int32_t column)
    {
        return card(0).findChildAs("m_PanelContent/" + strformat(format, column))->getPosition().y;
    }
    float eggY(int32_t column) { return yOf("m_PicPaintedEgg%d", column); }
    // An egg at rest in its basket stands exactly 30 above the basket's own position; while it
    // still moves, this is false.
    bool isInBasket(int32_t column) { return eggY(column) == yOf("m_PicBasket%d", column) - 30; }
};

TEST_F(EasterScenario, AnEggFollowsTheUnbrokenRunAndItsBasketWinsEggsToOpen)
{
    sitDown(kEasterRoom, 2);
    const float start = eggY(2);
    EXPECT_FALSE(player.seesWindow("m_BtnBingo"));

    // The middle cell of column 2 and the top cell of another column do not move its egg, because
    // the run has to start at the top of the same column.
    daub(0, 2, 2);
    daub(0, 0, 0);
    runFor(2.2);
    EXPECT_EQ(eggY(2), start);
    // The second move has to wait for the first.
    daub(0, 0, 2);
    runFor(0.8);
    // Joins the top cell to the middle one daubed earlier, so the run is now rows 0 to 2 and the
    // egg has to end at row 2.
    daub(0, 1, 2);
    runFor(3);
    screenshot("easter-card");
    EXPECT_EQ(eggY(2), cell(0, 2, 2).getPosition().y - 6);

    // The bottom cell alone is cut off from the run. Row 3 closes the gap, and the egg can go all
    // the way down.
    daub(0, 4, 2);
    daub(0, 3, 2);
    waitFor("the verdict", [this] { return card(0).isPlayingResult(); });
    // The verdict starts before the win is announced, so the sound must not have been heard yet.
    EXPECT_EQ(player.timesHeard("SFX_BINGO"), 0);
    waitFor("the win", [this] { return player.timesHeard("SFX_BINGO") == 1; });
    EXPECT_TRUE(isInBasket(2));
    screenshot("easter-basket");

    room().endRound();
    player.waitToSee("You found 3 Easter Eggs! Open them to get your rewards!", 15);
    runFor(0.5);
    screenshot("easter-eggs");
    EXPECT_THAT(player.windows<PanelEasterEgg>(), SizeIs(3));
    player.tap("m_BtnCollect");
    letMessagesArrive();
    runFor(0.6);
    screenshot("easter-eggs-opening");
    player.waitForWindow("m_BtnContinue");
    screenshot("easter-rewards");
    EXPECT_THAT(server().received<MsgEasterEggRewardReq>(), SizeIs(1));
    EXPECT_THAT(player.texts("m_PanelRewards/m_LblValue"), SizeIs(3));
    player.tap("m_BtnContinue");
    endRound();
    collectRewards();

    buyCards(1);
    startRound();
    // The egg must be back at the height it had before the first daub, not left in the basket.
    EXPECT_EQ(eggY(2), start);
}

TEST_F(EasterScenario, ABoostDropsEveryEggAndARefusedClaimStillLetsThePlayerGo)
{
    sitDown(kEasterRoom, 1);
    daub(0, 0, 1);
    runFor(0.8);
    // With only one cell daubed, the boosted win must still bring down all five eggs.
    seat().win(0, true);
    waitFor("the win", [this] { return player.timesHeard("SFX_BINGO") == 1; });
    for (int32_t column = 0; column < 5; ++column)
        EXPECT_TRUE(isInBasket(column)) << column;

    MsgEasterEggRewardAck refusal;
    // The refusal lists a reward, so the missing reward panel below shows that this list is
    // ignored.
    refusal.rewards = {{RewardType::Coins, 0, 5}};
    server().answerNext<MsgEasterEggRewardReq>(refusal);
    player.waitForWindow("m_BtnCollect", 15);
    player.tap("m_BtnCollect");
    player.waitForWindow("m_BtnContinue");
    EXPECT_FALSE(player.seesWindow("m_PanelRewards"));
    player.tap("m_BtnContinue");
    endRound();
}

TEST_F(EasterScenario, EggsOutOfViewDoNotHoldUpTheRewards)
{
    setRules(R"({"easterRoom": {"eggsPerBingo": 8}})");
    sitDown(kEasterRoom, 1);
    seat().win(0, true);
    player.waitForWindow("m_BtnCollect", 15);
    runFor(0.5);
    screenshot("easter-many-eggs");
    // Fewer windows than eggs exist, because only those near the view are made. Opening must
    // therefore not wait for eight of them, although all eight rewards count.
    EXPECT_THAT(player.windows<PanelEasterEgg>(), SizeIs(Lt(8)));
    player.tap("m_BtnCollect");
    player.waitForWindow("m_BtnContinue");
    EXPECT_THAT(HandlerEaster::getInstance().getEasterReward(), SizeIs(8));
}

TEST_F(EasterScenario, TheRulesNameTheDatesOnlyDuringTheFestival)
{
    startInLobby();
    enterRoom(kEasterRoom);
    // Left at its defaults, the festival is not active, and the rules must do without dates.
    MsgEasterEggConfig festival;
    push(festival);
    player.waitToSee("that is a bingo");
    EXPECT_EQ(dynamic_cast<Picture&>(player.waitForWindow("m_PicRule")).getPieceInfo()->getId(), "rule_easter");

    festival.active = 1;
    festival.start = {2030, 3, 20};
    festival.end = {2031, 4, 30};
    push(festival);
    player.waitToSee("From 3/20/2030 to 4/30/2031");
    screenshot("easter-rules");
    // Only the first six `%d` are filled, with month, day and year of the start and then of the
    // end: 3, 20, 2030 reads 3202030. The seventh `%d`, `%s` and `%n` have to come out untouched.
    EXPECT_EQ(HandlerEaster::getInstance().getEasterActivityDateString("%s %n %d%d%d %d%d%d %d"),
              "%s %n 3202030 4302031 %d");
}

}  // namespace

/*
 * Plays the scratch card tournament through the client: paying with power, scratching tickets,
 * meeting bombs and collecting rewards. Which cells form a ticket and where bombs fall is read
 * from the messages the server has sent, so a round must be running before a ticket can be
 * uncovered. Ending the round on the server brings up the reward dialog. Further tests cover a
 * restart in mid-round, plays that come to nothing, and the ranking with its prizes.
 */
#include "game/app/Lottaroo.h"
#include "game/modules/in_game/scratch_card/ButtonLotteryScartchCard.h"
#include "game/modules/in_game/scratch_card/PanelBingoScratchCard.h"
#include "game/modules/in_game/scratch_card/ScratchFuse.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "protocol/RoomMessages.h"
#include "server/tournaments/ScratchTournament.h"
#include "support/BingoScenario.h"
#include "ui/widgets/Picture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ScratchScenario : public BingoScenario {
protected:
    server::ScratchTournament& tournament() { return server().feature<server::ScratchTournament>(); }
    // The cast throws if another room's card is on the table.
    PanelBingoScratchCard& firstCard() { return dynamic_cast<PanelBingoScratchCard&>(card(0)); }

    /// Scratches one ticket of the first card free.
    void uncoverTicket(size_t index)
    {
        // Uses the latest ranges sent, which belong to the current round. An index beyond them
        // throws.
        const auto range = server().sent<MsgScratchRange>().back().ranges.at(index);
        for (const _ST_POS& place : range.cells) {
            // Cells may have been scratched before, for instance by a daub on a bomb; those are
            // locked and are left out.
            if (!cell(0, place.row, place.column).isLocked())
                daub(0, place.row, place.column);
        }
        letMessagesArrive();
    }

    void waitForRewardDialog()
    {
        room().endRound();
        player.waitForWindow("m_PanelRewards", 15);
        runFor(0.5);
    }
};

TEST_F(ScratchScenario, PowerBuysARoundWhoseTicketsAndBombsScore)
{
    setRules(R"({"scratchTournament": {"eventSeconds": [6, 40, 60], "hiddenRewards": [{"type": 1, "count": 250}]}})");
    startInLobby();
    // Takes away the five plays a player starts with, so that the first attempt has to offer more.
    tournament().addPower(server().player(), -5);
    enterRoom(kScratchRoom);
    EXPECT_FALSE(player.seesDialog());
    screenshot("scratch-entry");

    player.tap("m_PanelPlayNow/m_BtnPlay");
    player.tap("m_BtnPlayInRule");
    player.waitToSee("X5");
    runFor(0.5);
    screenshot("scratch-buy-power");
    player.tap("m_BtnBuy");
    player.waitForNoDialog();
    waitFor("the power", [&] { return player.reads("m_LblPower") == "5"; });
    // Noted after the power is bought, because from here on the cards must not cost cash.
    const int32_t cash = server().player().cash();
    screenshot("scratch-rule");

    player.tap("m_BtnPlayInRule");
    runFor(0.8);
    EXPECT_EQ(player.reads("m_LblPower"), "4");
    // The play has been paid with one power, but the cards are not asked for yet. The second tap
    // sends that request and takes no further power.
    EXPECT_THAT(server().received<MsgBuyCard>(), IsEmpty());
    player.tap("m_BtnPlayInRule");
    player.waitToSee("4 CARDS");
    letMessagesArrive();
    ASSERT_THAT(server().received<MsgBuyCard>(), SizeIs(1));
    EXPECT_EQ(server().player().cash(), cash);

    startRound();
    // Unlike a classic card, this one has a number in the centre.
    EXPECT_NE(cell(0, 2, 2).getBingoNumber(), 0);
    EXPECT_FALSE(player.seesWindow("m_BtnBingo"));
    waitFor("the first event", [&] { return !server().sent<MsgScratchEvent>().empty(); });
    const auto cells = server().sent<MsgScratchEvent>().front().cells;
    // An event lists cells of several cards; this takes the first on card 0.
    const _ST_CARD_POS marked = *std::ranges::find(cells, 0, &_ST_CARD_POS::card);
    const Picture& mark =
        *dynamic_cast<ButtonLotteryScartchCard&>(cell(0, marked.row, marked.column)).getPicScratchEvent();
    waitFor("the mark", [&] { return mark.isVisible(); });
    // The first bomb has gone off and its icon is gone, while the second still waits on the fuse.
    EXPECT_EQ(firstCard().getFuse().getEventIcon(1)->getAlpha(), 0);
    EXPECT_EQ(firstCard().getFuse().getEventIcon(2)->getAlpha(), 1);
    // The fuse is 374 wide and lasts until the last event at 60 seconds. Some 7 seconds in, about
    // 44 of it is burnt; the tolerance covers the time spent waiting.
    EXPECT_NEAR(player.waitForWindow("m_PicPrimacordScorch").getClipRect()->width, 374 * 7 / 60.0, 10);

    uncoverTicket(0);
    waitFor("the reward to rise", [&] { return player.seesWindow("m_PanelTop/m_RwardItem"); });
    runFor(0.2);
    screenshot("scratch-table");
    uncoverTicket(1);
    daub(0, marked.row, marked.column);
    letMessagesArrive();
    EXPECT_FALSE(mark.isVisible());

    waitForRewardDialog();
    // Counted from the messages, since daubing the marked cell may add to the tickets uncovered on
    // purpose. With two tickets the score is 2 * 30 + 20 for the bomb = 80, and the coins are 500.
    const size_t tickets = server().sent<MsgScratchCardReward>().size();
    EXPECT_EQ(player.reads("m_PanelTournament/m_LblScore"), std::to_string(30 * tickets + 20));
    EXPECT_THAT(player.texts("m_PanelRewards/m_LblValue"), ElementsAre(std::to_string(250 * tickets)));
    screenshot("scratch-rewards");
    player.tap("m_BtnContinue");
    player.waitForScene(SCENE_IDS::ROOM);
    collectRewards();

    // The second round tells of nothing but itself. Its boost bingo scratches the whole card.
    playScratchCards();
    startRound();
    uncoverTicket(0);
    seat().win(0, true);
    runFor(1);
    // This cell was not daubed by hand; the boost bingo has scratched it.
    EXPECT_TRUE(cell(0, 2, 2).isLocked());
    waitForRewardDialog();
    // The reward of a single ticket: neither the first round's tickets nor the boost add to it.
    EXPECT_THAT(player.texts("m_PanelRewards/m_LblValue"), ElementsAre("250"));
    // Five bought, less one for each of the two rounds.
    EXPECT_EQ(tournament().powerOf(server().player()), 3);
}

TEST_F(ScratchScenario, EventsDueAtOnceLeaveTheBombsAtTheStartAndTheFuseWhole)
{
    // With the last event at 0 the fuse has no length in time, so places along it cannot be worked
    // out as a share of the whole.
    setRules(R"({"scratchTournament": {"eventSeconds": [0, 0]}})");
    startInLobby();
    enterRoom(kScratchRoom);
    playScratchCards();
    startRound();
    runFor(1);
    for (const int32_t event : {1, 2}) {
        const Picture* bomb = firstCard().getFuse().getEventIcon(event);
        ASSERT_NE(bomb, nullptr);
        // Centred on the start of the fuse: half of its scaled width lies to the left.
        EXPECT_FLOAT_EQ(bomb->getPosition().x, -bomb->getSize().width / 2 * ScratchFuse::BMOB_SCALE);
    }
    // A width of 0 means that nothing looks burnt.
    EXPECT_EQ(firstCard().findChildAs("m_PanelContent/m_PanelEventIcons/m_PicPrimacordScorch")->getClipRect()->width,
              0);
}

TEST_F(ScratchScenario, ARestartedGameFindsItsTicketsAndBombs)
{
    startInLobby();
    enterRoom(kScratchRoom);
    playScratchCards();
    startRound();
    uncoverTicket(0);

    Lottaroo::restartGame();
    // Waiting for the loading scene first makes sure that the game scene found next is the new
    // one, not the one being left.
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::GAME);
    runFor(4);
    EXPECT_EQ(firstCard().findChildAs("m_PanelContent/m_PanelBottom")->getNumChildren(), 3);
    EXPECT_NE(firstCard().getFuse().getEventIcon(3), nullptr);
    uncoverTicket(1);
    waitFor("the reward to rise", [&] { return player.seesWindow("m_PanelTop/m_RwardItem"); });
    // One ticket from before the restart and one after it, in the same round on the server.
    EXPECT_THAT(server().sent<MsgScratchCardReward>(), SizeIs(2));
    // Coming back to a round does not cost a second play.
    EXPECT_EQ(tournament().powerOf(server().player()), 4);
}

TEST_F(ScratchScenario, ARefusedOrAbandonedPlayLeavesThePageUsable)
{
    startInLobby();
    enterRoom(kScratchRoom);
    player.tap("m_PanelPlayNow/m_BtnPlay");
    player.tap("m_BtnPlayInRule");
    // Opening the help right after the tap abandons the play, so even after 3 seconds no cards are
    // bought.
    player.tap("m_BtnHelp");
    runFor(3);
    EXPECT_THAT(server().received<MsgBuyCard>(), IsEmpty());
    player.tap("m_BtnCloseHelp");

    // Set before the tap, as it replaces the server's answer to the next purchase with a refusal.
    server().answerNext<MsgBuyCard>(MsgBuyCardAck::of(1));
    player.tap("m_PanelPlayNow/m_BtnPlay");
    // The abandoned play has cost no power.
    EXPECT_EQ(player.reads("m_LblPower"), "5");
    player.tap("m_BtnPlayInRule");
    waitForRequest<MsgBuyCard>();
    // A normal purchase must still work after the refusal.
    playScratchCards();
}

TEST_F(ScratchScenario, TheRankingPaysForTargetsAndTheNextDayForTheRank)
{
    // No bot gets past 490, so the 500 points added below are enough for both the target and the
    // first place.
    setRules(R"({"scratchTournament": {"bestBotScore": 490,
                                       "targets": [{"score": 500, "reward": {"type": 1, "count": 2000}}]}})");
    startInLobby();
    enterRoom(kScratchRoom);
    const auto lookAtRanking = [&] {
        player.tap("m_BtnSearch");
        player.waitForWindow("m_ScrollContainer/m_LblName");
        runFor(0.5);
    };
    const auto closeDialog = [&] {
        player.pressBack();
        player.waitForNoDialog();
    };

    lookAtRanking();
    EXPECT_TRUE(player.sees("Need:Score 500"));
    EXPECT_TRUE(player.seesWindow("m_LblNoRank"));
    EXPECT_FALSE(player.waitForWindow("m_BtnReceive").isEnable());
    // The scrolling list starts at rank 4.
    EXPECT_EQ(player.texts("m_ScrollContainer/m_LblRank").at(0), "4");
    screenshot("scratch-ranking");
    closeDialog();

    tournament().addScore(server().player(), 500);
    // The score was changed on the server alone; this tells the client.
    tournament().sendInfo(server().player());
    letMessagesArrive();
    lookAtRanking();
    // The second look at the ranking sends no new query.
    EXPECT_THAT(server().received<MsgScratchRankQuery>(), SizeIs(1));
    EXPECT_FALSE(player.sees("Need:Score"));
    const int64_t coins = server().player().coins();
    player.tap("m_BtnReceive");
    player.waitForWindow("m_PanelRewardShow");
    EXPECT_TRUE(player.seesWindow("m_PicDone"));
    EXPECT_FALSE(player.seesWindow("m_BtnReceive"));
    screenshot("scratch-target-reached");
    runFor(1.5);
    screenshot("scratch-all-collected");
    closeDialog();
    EXPECT_EQ(HandlerRole::getInstance().getCoins(), coins + 2000);

    MsgScratchRankReward yesterday;
    yesterday.rank = 2;
    yesterday.prizeCash = 200;
    push(yesterday);
    // The news is kept back while the player is in the room and shown after leaving it.
    EXPECT_FALSE(player.seesDialog());
    leaveRoom();
    player.waitToSee("Yesterday");
    runFor(0.5);
    EXPECT_EQ(player.reads("m_PanelContent/m_LblRank"), "2");
    EXPECT_EQ(player.reads("m_PanelReward/m_LblValue"), "200");
    screenshot("scratch-yesterday");
}

}  // namespace

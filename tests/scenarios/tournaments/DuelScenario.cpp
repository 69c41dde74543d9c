/*
 * Plays one-against-one duels from the search for an opponent to the payout, with a bot on the
 * other side. The tests set by rule how soon the bot turns up: at once, or so late that the search
 * can be cancelled first. After a match the stakes fly into the pot, and the client reports itself
 * ready only when that is over. At the table, the places of the two pictures show who leads.
 */
#include "game/effects/FlyCoinParticle.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/tournament/1v1/PanelBingo1v1.h"
#include "game/modules/tournament/1v1/PanelOpponentRoller.h"
#include "protocol/DuelMessages.h"
#include "protocol/RoomMessages.h"
#include "support/BingoScenario.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Picture.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DuelScenario : public BingoScenario {
protected:
    void enterDuelRoom()
    {
        startInLobby();
        enterRoom(kDuelRoom);
        closeRules();
    }

    // Returns once the server has the request, so whatever follows happens during a running
    // search.
    void seekOpponent()
    {
        player.tap("m_BtnEnter1");
        player.waitToSee("Finding Opponent");
        waitForRequest<Msg1v1MatchReq>();
    }

    Point placeOf(std::string_view path) { return player.waitForWindow(path).getPosition(); }

    // The crown belongs to the frame it is centred on. The centres are compared exactly, so let
    // the crown come to rest before asking.
    bool isCrowned(std::string_view frame)
    {
        return player.waitForWindow("m_PicWinner").getScreenPositionCenter().x ==
               player.waitForWindow(frame).getScreenPositionCenter().x;
    }
};

TEST_F(DuelScenario, TheSearchNeedsTheStakeAndCanBeCancelled)
{
    // 100 is just enough for the stake of m_BtnEnter1 and too little for m_BtnEnter2. No bot comes
    // for ten minutes, which keeps the searches open.
    setRules(R"({"accounts": {"veteran": {"cash": 100}}, "duels": {"secondsUntilBot": 600}})");
    enterDuelRoom();
    EXPECT_THAT(server().received<MsgEnterRoom>(), IsEmpty());
    EXPECT_EQ(player.reads("m_BtnEnter1/m_LblFee"), "100");
    // Two stakes of 100, less a tenth.
    EXPECT_EQ(player.reads("m_BtnEnter1/m_LblReward"), "180");
    screenshot("duel-buy-in");

    player.tap("m_BtnEnter2");
    player.waitForWindow("m_BtnClose");
    EXPECT_THAT(server().received<Msg1v1MatchReq>(), IsEmpty());
    player.tap("m_BtnClose");
    player.waitForNoDialog();

    seekOpponent();
    runFor(0.7);
    screenshot("duel-finding");
    player.tap("m_BtnCancel");
    player.waitForScene(SCENE_IDS::ROOM);
    player.waitForNoDialog();

    seekOpponent();
    player.pressBack();
    player.waitForScene(SCENE_IDS::ROOM);
    player.waitForNoDialog();
    leaveRoom();
    letMessagesArrive();
    // Two searches were started, yet by the time the room is left three cancel requests are
    // expected.
    EXPECT_THAT(server().received<Msg1v1CancelReq>(), SizeIs(3));
    // A cancelled search costs nothing.
    EXPECT_EQ(HandlerRole::getInstance().getCash(), 100);
}

TEST_F(DuelScenario, TheFirstToThreeBingosTakesThePot)
{
    setRules(R"({"duels": {"secondsUntilBot": 0}})");
    enterDuelRoom();
    player.tap("m_BtnEnter1");
    waitFor("the pot to fill",
            [&] { return player.texts("m_PanelReward/m_LblReward") == std::vector<std::string>{"180"}; });
    const int32_t head = server().sent<Msg1v1MatchAck>().at(0).opponentHeadId;
    EXPECT_EQ(player.windows<PanelOpponentRoller>().at(0)->getResultIcon()->getPieceInfo(),
              UiResMgr::getInstance().findPieceInfo("head" + std::to_string(head)));
    // A full pot alone does not make the client ready.
    EXPECT_THAT(server().received<Msg1v1ReadyReq>(), IsEmpty());
    screenshot("duel-found");

    waitForDuel();
    // Both places are noted before the first bingo; the moves below are measured from them.
    const Point own = placeOf("m_PicSelf");
    const Point other = placeOf("m_PicOpponent");
    const IWindow& bingoButton = *card(0).findChildAs("m_PanelContent/m_BtnBingo");
    // The four corners make a bingo, and the button must stay disabled until the last of them is
    // daubed.
    for (const auto [row, column] : {std::pair{0, 0}, {0, 4}, {4, 0}, {4, 4}}) {
        EXPECT_FALSE(bingoButton.isEnable());
        daub(0, row, column);
        runFor(0.8);
    }
    EXPECT_TRUE(bingoButton.isEnable());
    room().forceBotBingo();
    letMessagesArrive();
    // Leading alone, the opponent moves 62 along and into the player's column. At a tie each
    // picture is back in its own column, both 62 from where they began.
    EXPECT_EQ(placeOf("m_PicOpponent"), own - Point(0, 62));
    screenshot("duel-table");

    claim(0);
    waitFor("the tie", [&] { return placeOf("m_PicSelf") == own - Point(0, 62); });
    EXPECT_EQ(placeOf("m_PicOpponent"), other - Point(0, 62));
    // With the claim on card 0 these make three bingos against the bot's one.
    seat().win(1);
    seat().win(2);

    player.waitForWindow("m_PicWinner", 15);
    runFor(1);
    EXPECT_TRUE(isCrowned("m_PicSelfBg"));
    EXPECT_FALSE(player.waitForWindow("m_BtnPlay").isEnable());
    screenshot("duel-result");
    // The pot counts down to 0 before the button can be used.
    waitFor("the pot to be paid", [&] { return player.waitForWindow("m_BtnPlay").isEnable(); });
    EXPECT_EQ(player.reads("m_PanelReward/m_LblReward"), "0");
    player.tap("m_BtnPlay");
    player.waitForScene(SCENE_IDS::ROOM);
    // A lower bound, as the round may have earned other cash too.
    EXPECT_GE(HandlerGame::getInstance().getRoundSummary().cash, 180);
    collectRewards();
    EXPECT_EQ(HandlerRole::getInstance().getCash(), server().player().cash());

    // The next duel starts from nothing, and is lost.
    player.tap("m_BtnEnter0");
    waitForDuel();
    EXPECT_EQ(placeOf("m_PicSelf"), own);
    for (int bingos = 0; bingos < 3; ++bingos)
        room().forceBotBingo();
    player.waitForWindow("m_PicWinner", 15);
    runFor(1);
    EXPECT_TRUE(isCrowned("m_PicOpponentBg"));
    player.pressBack();
    player.waitForScene(SCENE_IDS::ROOM);
}

TEST_F(DuelScenario, ATierWithoutARateFillsNoPotAndLowersNoFee)
{
    setRules(R"({"duels": {"secondsUntilBot": 0, "tiers": [{"level": 1, "buyIn": 20, "rate": 0.9},
                                                             {"level": 2, "buyIn": 100, "rate": 0}]}})");
    enterDuelRoom();
    EXPECT_EQ(player.reads("m_BtnEnter1/m_LblReward"), "0");
    player.tap("m_BtnEnter1");
    waitFor("the gems to fly", [] { return FlyCoinParticle::m_TotalInstGems > 0; });
    runFor(2);
    // The ready message must wait for the gems even though a rate of 0 leaves no pot to fill.
    EXPECT_THAT(server().received<Msg1v1ReadyReq>(), IsEmpty()) << "the gems are still landing";
    EXPECT_EQ(player.reads("m_LblFeeSelf"), "100");
    EXPECT_EQ(player.reads("m_LblFeeOpponent"), "100");
    EXPECT_EQ(player.reads("m_PanelReward/m_LblReward"), "0");
    // Succeeds only if the ready message is sent after all.
    waitForDuel();
}

}  // namespace

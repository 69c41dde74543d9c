/*
 * Plays bingo rounds to their end and checks what the player is then shown: chests, bingos, the
 * summary, bonus picks, a level-up and a collection item. The tests fix the outcome on the
 * server's side, through the seat's winnings, bot bingos and queued prizes, call endRound(), and
 * then follow the client window by window. Two sets of totals matter throughout: the server's, and
 * those that HandlerRole displays, which trail behind while winnings are being presented. The last
 * three tests break into a running round with a restart, a fresh launch or a cut line, and check
 * that the round can still be played on.
 */
#include "game/app/Lottaroo.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/in_game/ButtonLottery.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/msg_box/MsgBoxLevelUp.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/PanelCardInfoArea.h"
#include "game/modules/room/PanelRoom.h"
#include "game/modules/room/prizes/CollectionFlight.h"
#include "protocol/MiniGameMessages.h"
#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "server/bingo/RoundPrizes.h"
#include "server/bingo/StarMeter.h"
#include "server/features/Levels.h"
#include "support/BingoScenario.h"
#include "support/WireClient.h"
#include "ui/resources/ColorStyle.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

using namespace testing;
using server::Reward;

namespace {

class RoundEndScenario : public BingoScenario {
protected:
    static int64_t coinsShown() { return HandlerRole::getInstance().getCoinsForDisplay(); }

    // Holds only once the presentation has settled. While chests or the summary are on screen the
    // displayed coins differ from the server's on purpose, so call this after those steps and not
    // between them.
    void expectTrueTotals()
    {
        EXPECT_EQ(coinsShown(), server().player().coins());
        EXPECT_EQ(HandlerRole::getInstance().getCashsForDisplay(), server().player().cash());
    }

    // Queues the prizes in the order in which they will be handed out, so the first one belongs to
    // the first pick and not to the first card on the screen. Queue them before the round ends.
    void putUnderCards(std::initializer_list<Reward> prizes)
    {
        for (const Reward& prize : prizes)
            server().feature<server::RoundPrizes>().drawNext(prize);
    }
};

TEST_F(RoundEndScenario, ChestsBingosSummaryAndPicksFollowEachOther)
{
    // Three chests at 500 give the price of 1500 checked below. Twelve cards win in this round,
    // two of the player's and ten bots', so the room needs more than twelve bingos.
    setRules(R"({"bingoRooms": {"1": {"chestCost": 500, "bingos": 15}}})");
    startInLobby();
    // Leaves the meter two short of its six, so that the round itself brings the missing stars and
    // the minigame button can appear in the summary.
    server().feature<server::StarMeter>().addStars(server().player(), kClassicRoom, 4);
    enterRoom(kClassicRoom);
    EXPECT_TRUE(player.sees("Get 6 to play ! (4/6)"));
    buyCards(2);
    startRound();
    putUnderCards(
        {Reward::coins(250), Reward::cash(8), Reward::coins(500), {RewardType::Boost, 0, 2}, Reward::cash(3)});
    seat().winnings().chests = 3;
    // Read after the cards were bought and before anything is won. The display has to stay at this
    // amount until the chests are paid for.
    const int64_t coinsBefore = server().player().coins();

    // The first card takes rank 1, the loop gives ranks 2 to 11 to ten bots, and the second card
    // comes in at 12. That covers both a plain "st" and the exception that 12 ends in "th" and not
    // in "nd".
    seat().win(0);
    for (int32_t rank = 2; rank < 12; ++rank)
        room().forceBotBingo();
    winWithCorners(1);
    endRound();

    player.waitToSee("You found 3 chests");
    runFor(1);
    EXPECT_EQ(player.reads("m_LblBoxCount"), "X3");
    EXPECT_EQ(player.reads("m_LblCost"), "1500");
    EXPECT_EQ(coinsShown(), coinsBefore);
    screenshot("round-chests");
    // Keeps the server from answering, so that the refusal pushed below is the only reply to the
    // first tap. Waiting for the request first makes sure that the client is really expecting an
    // answer. The second tap is then answered by the server as usual.
    server().ignoreNext<MsgBoxRewardReq>();
    player.tap("m_BtnOpenAll");
    waitForRequest<MsgBoxRewardReq>();
    MsgBoxRewardAck refusal;
    refusal.result = 1;
    push(refusal);  // The buttons must come back.
    player.tap("m_BtnOpenAll");
    player.waitToSee("You open 3 chests and got");
    runFor(0.6);
    screenshot("round-chests-opened");
    player.tap("m_BtnHelp");  // Coming back from the help must not count the chests again.
    player.tap("m_BtnCloseHelp");

    player.waitToSee("Your bingos");
    runFor(0.6);
    EXPECT_THAT(player.texts("m_LblRank"), ElementsAre("1", "12"));
    EXPECT_THAT(player.texts("m_LblRankTail"), ElementsAre("st", "th"));
    screenshot("round-bingos");

    player.waitForWindow("m_PanelRdSummary");
    runFor(0.6);
    screenshot("round-summary");
    player.waitForWindow("m_PanelRdSummary/m_BtnContinue");
    runFor(1);
    EXPECT_TRUE(player.seesWindow("m_BtnMinigame")) << "the sixth star has flipped the meter";
    // The chests' price has left the display, but the winnings have not been added. They are the
    // gap to the server's total: with 10000 coins before, the display says 8500, and if the server
    // holds 9200 the summary must read "+700".
    EXPECT_EQ(coinsShown(), coinsBefore - 1500);
    EXPECT_EQ(player.reads("m_PanelToTalRewards/m_LblRewardCoins"),
              "+" + std::to_string(server().player().coins() - coinsShown()));
    screenshot("round-totals");
    player.tap("m_PanelRdSummary/m_BtnContinue");

    player.waitToSee("Pick 2 Cards to reveal a bonus prize!");
    runFor(1);
    expectTrueTotals();
    player.tap("m_PanelCard2/m_BtnFlip");
    player.waitToSee("Pick 1 Cards");
    runFor(0.8);
    screenshot("round-picks");
    player.tap("m_PanelCard4/m_BtnFlip");
    // A third tap after both picks are used. It must send nothing, which is why two requests are
    // expected.
    player.tap("m_PanelCard5/m_BtnFlip");
    runFor(1.5);
    EXPECT_THAT(server().received<MsgCardRewardReq>(), SizeIs(2));
    // The picks take the queue's first two prizes: card 2 gets 250 and card 4 gets 8. The other
    // three prizes fill the untouched cards from left to right, 500 on card 1, 2 on card 3 and 3
    // on card 5.
    EXPECT_THAT(player.texts("m_PanelPickAward/m_LblCount"), ElementsAre("500", "250", "2", "8", "3"));
    screenshot("round-picks-over");

    player.waitToSee("Choose your cards");
    expectTrueTotals();
    // With no answer to this request the client stays in the room, so the test can go on to buy a
    // card and start another round there.
    server().ignoreNext<MsgMiniGameEnterReq>();
    player.tap("m_BtnMinigame");
    EXPECT_EQ(waitForRequest<MsgMiniGameEnterReq>().themeId, kClassicRoom);
    buyCards(1);
    startRound();
}

TEST_F(RoundEndScenario, LeavingEarlyShowsTheWinningsAndClaimsThePicks)
{
    // One coin less than the 3 * 500 = 1500 that the chests cost, so the price turns red and
    // opening them leads to the exchange.
    setRules(R"({"accounts": {"veteran": {"coins": 1499}}, "bingoRooms": {"1": {"chestCost": 500}}})");
    sitDown(kClassicRoom, 2);
    putUnderCards({Reward::coins(250), Reward::cash(8)});
    seat().winnings().chests = 3;
    seat().win(0);
    seat().win(1);
    endRound();

    const auto& cost = dynamic_cast<Label&>(player.waitForWindow("m_LblCost"));
    EXPECT_EQ(cost.getColorStyle()->getId(), "cs_Redtxt");
    player.tap("m_BtnOpenAll");
    waitFor("the exchange", [] { return DialogExchangeCurrency::getInstance().isShow(); });
    player.tap("m_BtnClose");
    player.waitForNoDialog();
    // Read after the round has ended, so the round's own winnings are already in it and only the
    // picks can still raise it.
    const int64_t coinsWon = server().player().coins();

    player.pressBack();
    player.waitToSee("You can pick 2 cards, are you sure back to lobby?");
    player.tap("m_BtnYes");
    player.waitForScene(SCENE_IDS::LOBBY);
    runFor(3);
    // Leaving takes both open picks. The 250 coins show up here, and the 8 cash are covered by the
    // comparison of totals that follows.
    EXPECT_EQ(server().player().coins(), coinsWon + 250);
    expectTrueTotals();
}

TEST_F(RoundEndScenario, ALevelUpWaitsForTheBarToFill)
{
    startInLobby();
    auto& levels = server().feature<server::Levels>();
    const int32_t level = server().player().level();
    // Seven tenths now and four tenths from the round make eleven tenths, enough for exactly one
    // new level. If a level takes 1000, the player enters with 700, wins 400 and ends 100 into the
    // next. Multiplying before dividing matters, because 7 / 10 alone is 0 in integers.
    levels.addExperience(server().player(), levels.experienceToLeave(level) * 7 / 10);
    enterRoom(kClassicRoom);
    buyCards(1);
    startRound();
    seat().winnings().experience = static_cast<int32_t>(levels.experienceToLeave(level) * 4 / 10);
    endRound();

    player.waitForWindow("m_PanelExp/m_LblCurrLvl");
    runFor(0.7);
    EXPECT_EQ(player.reads("m_LblCurrLvl"), "Lv." + std::to_string(level));
    // Early in the filling the old level is still displayed, few nodes have shown their values and
    // no dialog covers the bar. The box may come only after the label has moved to the next level,
    // and then promptly.
    EXPECT_THAT(player.texts("m_PanelExp/m_LblValue"), SizeIs(Le(2)));
    EXPECT_FALSE(player.seesDialog());
    waitFor("the third node's prize", [this] { return player.seesWindow("m_LblBackValue"); });
    screenshot("round-level-node");
    EXPECT_FALSE(player.seesDialog());
    waitFor("the next level", [&] { return player.reads("m_LblCurrLvl") == "Lv." + std::to_string(level + 1); });
    waitFor("the level-up box", [] { return MsgBoxLevelUp::getInstance().isShow(); }, 1);
}

TEST_F(RoundEndScenario, ACollectionItemFliesByWayOfItsAlbumIntoTheLobbysBar)
{
    startInLobby();
    enterRoom(kClassicRoom);
    PanelRoom& screen = PanelRoom::getInstance();
    Panel* album = screen.getCardInfoArea().createChild<Panel>();
    album->setBgStyle("ngs_panel_violet");
    album->setSize(400, 300);
    const auto& item = dynamic_cast<Picture&>(player.waitForWindow("m_PicRandomProp"));

    CollectionFlight flight(screen, *album);
    // Counts the calls, so that a callback that runs twice fails the test just as one that never
    // runs.
    int placed = 0;
    flight.play(item, *album, [&] { ++placed; });
    player.waitForWindow("m_PanelBottomBar/m_PicCollect");
    screenshot("round-collection-flight");
    waitFor("the flight to end", [&] { return !flight.isPlaying(); });
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(album->isVisible());

    // The same flight object is used again and this time stopped halfway. The flight shows the
    // bottom bar inside the room, so stopping has to give it back before the lobby needs it.
    flight.play(item, *album, [] {});
    player.waitForWindow("m_PanelBottomBar");
    flight.stop();
    leaveRoom();
    EXPECT_TRUE(screen::isReachable(player.waitForWindow("m_PanelBottomBar"))) << "the lobby has its bar back";
}

TEST_F(RoundEndScenario, ARestartedGameReturnsToItsRound)
{
    sitDown(kClassicRoom, 2);
    seat().win(1);
    room().forceBotBingo();
    daub(0, 0, 0);
    daub(0, 0, 4);
    // The server must have both daubs before the client goes away, since the resumed round is
    // expected to show them.
    letMessagesArrive();

    Lottaroo::restartGame();
    // The scene is already GAME at this point. Without waiting for LOADING first, the next wait
    // would be met at once by the old scene.
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::GAME);
    runFor(5);
    screenshot("round-resumed");
    // Restored daubs must not be celebrated again as if they had just been made.
    EXPECT_FALSE(player.sees("+2 XP"));
    EXPECT_THAT(player.texts("m_PanelRankList/m_LblRank"), UnorderedElementsAre("1", "2"));
    EXPECT_TRUE(HandlerGame::getInstance().isMarked(0, 0, 4));
    EXPECT_EQ(HandlerGame::getInstance().getUnBingoCardNum(), 1);
    // The two bottom corners complete the pattern begun before the restart. Card 1 and a bot hold
    // ranks 1 and 2, so card 0 comes in third.
    daub(0, 4, 0);
    daub(0, 4, 4);
    claim(0);
    endRound();
    EXPECT_THAT(HandlerGame::getInstance().getBingoRank(), ElementsAre(1, 3));
    collectRewards();
    expectTrueTotals();
}

TEST_F(RoundEndScenario, AFreshlyLaunchedGameFetchesTheThemeOfTheRoundThatItLeft)
{
    server::Room& nineGrid = server().feature<server::Bingo>().room(kNineGridRoom);
    nineGrid.hold();
    {
        // Logs in with the test host's own device id, so the game launched later belongs to the
        // same player and finds this seat. The block ends the earlier client's lifetime before
        // that launch.
        WireClient earlier(servers, std::string(TestHost::kDeviceId));
        earlier.logIn();
        earlier.send(MsgEnterRoom::of(kNineGridRoom));
        earlier.send(MsgBuyCard::of(2));
        ASSERT_EQ(earlier.take<MsgBuyCardAck>().result, 0u);
        nineGrid.startRound();
        nineGrid.draw(std::array<uint8_t, 2>{1, 46});
        nineGrid.findSeat(earlier.player())->daubAutomatically({0, 1, 1});
        nineGrid.forceBotBingo();
        nineGrid.findSeat(earlier.player())->win(1);
    }

    launch();
    player.waitForScene(SCENE_IDS::GAME);
    runFor(5);
    screenshot("round-resumed-after-launch");
    EXPECT_EQ(player.scene(), SCENE_IDS::GAME);
    // Row 1, column 1 is index 1 * 5 + 1 = 6: the numbers are stored with five to a row even in
    // the room that shows three by three.
    EXPECT_EQ(numberAt(0, 1, 1), nineGrid.seats().front().cards()[0].numbers[6]);
    EXPECT_TRUE(cell(0, 1, 1).isChecked());
    EXPECT_THAT(player.texts("m_PanelRankList/m_LblRank"), ElementsAre("1", "2"));
    EXPECT_TRUE(player.seesWindow("m_BtnSwitchMask")) << "the card that has won makes way";
}

TEST_F(RoundEndScenario, ARoundGoesOnAfterTheLineWasCut)
{
    sitDown(kClassicRoom, 1);
    daub(0, 0, 0);
    daub(0, 0, 4);
    letMessagesArrive();

    server().cut();
    // Drawn on the room directly while the line is down, so the client cannot hear of these balls
    // until it has reconnected.
    room().draw(std::array{numberAt(0, 4, 0)});
    room().draw(std::array{numberAt(0, 4, 4)});
    player.tapText("Refresh");
    // Two balls came with the daubs before the cut and two were missed, so four prove that the gap
    // was filled. Only then can the bottom corners be daubed.
    waitFor("the missed balls", [] { return HandlerGame::getInstance().getVecBallInfo().size() == 4; }, 20);
    player.waitForNoDialog();
    daub(0, 4, 0);
    daub(0, 4, 4);
    claim(0);
    endRound();
    EXPECT_THAT(HandlerGame::getInstance().getBingoRank(), ElementsAre(1));
    collectRewards();
    expectTrueTotals();
}

}  // namespace

/*
 * Follows the player through a bingo room outside the actual play: entering, buying cards,
 * waiting, watching and leaving. Rules and prepared answers steer the test server, and holding the
 * room stops its course so that slow steps cannot miss a moment. Checks look at the screen, the
 * sounds, the received messages and the player's cash, because a purchase has to agree in all of
 * them.
 */
#include "game/modules/lobby/PanelLobby.h"
#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "support/BingoScenario.h"
#include "support/Pixels.h"

using namespace testing;

namespace {

using RoomScenario = BingoScenario;

TEST_F(RoomScenario, CardsAreBoughtAndTheCountDownLeadsToTheTable)
{
    setRules(R"({"bingoRooms": {"1": {"cardPrice": 100, "shortCountDown": 7}}})");
    startInLobby();
    enterRoom(kClassicRoom);
    // One to four cards at 100 each.
    EXPECT_THAT(player.texts("m_PanelBuyCard/m_LblCash"), ElementsAre("100", "200", "300", "400"));
    screenshot("room-buy");

    player.tap("m_BtnHelp");
    player.waitToSee("100 - 500");
    runFor(0.3);
    screenshot("room-pay-out");
    // The rule clip is the table's, at its own size, and stays within its frame.
    const IWindow& frame = player.waitForWindow("m_PanelRule/m_PicRule");
    const Point centre = frame.getScreenPositionCenter();
    host().draw();
    // Window positions count from the top and pixelAt from the bottom, so y is turned over within
    // the height of 720. The frame has to be drawn first for its pixels to be read.
    const auto beside = [&](float dx) { return pixelAt(int(centre.x + dx), int(720 - centre.y)); };
    // 40 pixels outside the frame lies the plain background. The point 10 pixels outside must have
    // the same colour, or the clip sticks out of its frame.
    const engine::Rgba8 well = beside(frame.getSize().width / 2 + 40);
    EXPECT_THAT(beside(frame.getSize().width / 2 + 10), IsColor(well.r, well.g, well.b));
    player.tap("m_BtnCloseHelp");

    const int32_t cash = server().player().cash();
    // The panels count from 0, so this one buys two cards, which cost 200.
    player.tap("m_PanelCard1/m_BtnMask");
    runFor(0.7);
    // The request goes out only after the flashing, so this check must come before the wait for
    // the purchase.
    EXPECT_THAT(server().received<MsgBuyCard>(), IsEmpty()) << "the options are still flashing";
    waitForRequest<MsgEnterGameReq>();
    EXPECT_THAT(server().received<MsgBuyCard>(), ElementsAre(Field(&MsgBuyCard::cardCount, 2)));
    EXPECT_EQ(server().player().cash(), cash - 200);
    EXPECT_TRUE(player.sees("2 CARDS"));
    screenshot("room-bought");

    room().hold(false);
    // The ready call comes with 3 seconds left, when the large numbers appear as well.
    waitFor("the ready call", [this] { return player.timesHeard("SFX_READY") == 1; });
    EXPECT_EQ(player.reads("m_LblTime"), "3");
    EXPECT_TRUE(player.seesWindow("m_PicNumber0"));
    runFor(0.5);
    screenshot("room-count-down");
    // The count ticks once a second from when the room opened, not from when the server set it, so its last tick may
    // come only a moment before the round starts. The round waits for that tick: a busy machine cannot start it first,
    // and a tick that the game skips still fails here.
    room().hold();
    waitFor("the tick of the last second", [this] { return player.timesHeard("SFX_COUNT_DOWN") == 5; }, 2);
    room().hold(false);
    player.waitForScene(SCENE_IDS::GAME, 5);
    EXPECT_EQ(player.timesHeard("SFX_COUNT_DOWN"), 5);
}

TEST_F(RoomScenario, APlayerWhoCannotPayWatchesTheRound)
{
    // 150 pays for one card but not for two, which leads to both kinds of refusal below.
    setRules(R"({"accounts": {"veteran": {"cash": 150}}, "bingoRooms": {"1": {"cardPrice": 100}}})");
    startInLobby();
    enterRoom(kClassicRoom);

    player.tap("m_PanelCard1/m_BtnMask");
    player.waitForWindow("m_LblOutofCash");
    // Two cards are too dear, and the game says so without asking the server.
    EXPECT_THAT(server().received<MsgBuyCard>(), IsEmpty());
    player.tap("m_BtnClose");
    player.waitForNoDialog();

    // One card is affordable, so the request does go out, and the prepared answer refuses it.
    server().answerNext<MsgBuyCard>(MsgBuyCardAck::of(2));
    player.tap("m_PanelCard0/m_BtnMask");
    player.waitForWindow("m_LblOutofCash");
    player.tap("m_BtnClose");
    player.waitForNoDialog();
    EXPECT_TRUE(player.sees("Choose your cards")) << "a refused purchase can be tried again";

    room().setCountDown(4);
    room().hold(false);
    player.waitToSee("10 BINGOS");
    // With the round held, 42 is the one number drawn and the bot's bingo the one that lowers the
    // count from 10 to 9.
    room().hold();
    draw({42});
    room().forceBotBingo();
    player.waitToSee("9 BINGOS");
    screenshot("room-watching");
    EXPECT_EQ(player.timesHeard("42"), 1);
    // The ticks are for players with cards; someone who watches hears none.
    EXPECT_EQ(player.timesHeard("SFX_COUNT_DOWN"), 0);

    room().endRound();
    player.waitToSee("Next round in");
    EXPECT_EQ(player.timesHeard("SFX_ROUND_OVER"), 1);
    EXPECT_EQ(player.scene(), SCENE_IDS::ROOM);
}

TEST_F(RoomScenario, ARefusedEntryReturnsToTheLobbyAndTheNextOneWorks)
{
    startInLobby();
    MsgEnterRoomAck refusal;
    // The default result 0 grants entry, so any refusal has to set it.
    refusal.result = 1;
    server().answerNext<MsgEnterRoom>(refusal);
    PanelLobby::getInstance().jumpToRoomId(kClassicRoom);
    waitForRequest<MsgEnterRoom>();
    // Time enough for the game to act on the refusal before its scene is checked.
    runFor(4);
    EXPECT_EQ(player.scene(), SCENE_IDS::LOBBY);

    enterRoom(kSixCardRoom);
    // Prices rise by 6 per card. Four of the six options are in view, and dragging the row to the
    // left uncovers 30 and 36.
    EXPECT_THAT(player.texts("m_PanelBuyCard/m_LblCash"), ElementsAre("6", "12", "18", "24"));
    screenshot("room-six-options");
    player.drag("m_PanelBuyCard/m_ScrollContainer", {-400, 0});
    runFor(0.5);
    EXPECT_THAT(player.texts("m_PanelBuyCard/m_LblCash"), ElementsAre("30", "36"));
    screenshot("room-six-options-more");
    // Taken before the purchase, so that the refund can be checked after leaving.
    const int32_t cash = server().player().cash();
    buyCards(6);
    EXPECT_TRUE(player.sees("6 CARDS"));

    leaveRoom();
    EXPECT_EQ(server().player().cash(), cash) << "cards that were never played are refunded";
}

TEST_F(RoomScenario, TheRoomFoldsAwayWithItsCountDownStillShown)
{
    startInLobby();
    enterRoom(kClassicRoom);
    player.waitToSee("Next round in");
    player.pressBack();
    // Short enough to catch the room in the middle of its closing animation; the check of the
    // scene guards that.
    runFor(0.2);
    ASSERT_EQ(player.scene(), SCENE_IDS::ROOM) << "the room is still folding away";
    EXPECT_TRUE(player.sees("Next round in"));
    EXPECT_TRUE(player.seesWindow("m_LblTime"));
    player.waitForScene(SCENE_IDS::LOBBY, 5);
}

TEST_F(RoomScenario, ASpecialRoomExplainsItselfOnTheFirstVisit)
{
    startInLobby();
    // On the first visit the rules open by themselves and have to be closed before the room can be
    // left.
    for (const auto& [roomId, heading] : {std::pair{kMegaRoom, "Mega bingo"}, {kNineGridRoom, "Nine-grid bingo"}}) {
        enterRoom(roomId);
        player.waitToSee(heading);
        screenshot("rules-" + std::to_string(roomId));
        closeRules();
        leaveRoom();
    }
    // The second visit opens no dialog, but the help button still brings up the rules.
    enterRoom(kNineGridRoom);
    EXPECT_FALSE(player.seesDialog());
    player.tap("m_BtnHelp");
    player.waitToSee("all three numbers of one row");
}

}  // namespace

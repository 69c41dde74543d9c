/*
 * Drives the game's own windows through a round of bingo while controlling the server's side of it
 * directly. The usual path is lobby, room, cards, round, rewards and back, and each step waits
 * until the client has caught up, since the next one taps windows that must be there. The room
 * chosen on entering is remembered and decides how later steps join and which server room they act
 * on. The caller's place is handed down so that a failure points at the test.
 */
#include "support/BingoScenario.h"

#include "base/Format.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/in_game/GameMgr.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/PanelGame.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/modules/room/DialogRule.h"
#include "game/modules/room/HandlerRoom.h"

namespace {

/// Seconds of the game that the slowest run of pages after a round can take.
constexpr double kPatience = 30;

}  // namespace

// A duel is played in a match room of its own, which is found through the player's seat. Without
// such a seat it is the room that was entered last. The answer can change between calls, so it is
// looked up each time.
server::Room& BingoScenario::room()
{
    auto& bingo = server().feature<server::Bingo>();
    const server::Seat* taken = bingo.seatOf(server().player());
    return taken && taken->room().isMatch() ? taken->room() : bingo.room(m_roomId);
}

void BingoScenario::draw(const std::vector<uint8_t>& numbers)
{
    room().draw(numbers);
    letMessagesArrive();
}

void BingoScenario::waitForTransition(SCENE_IDS scene, Caller caller)
{
    player.waitForScene(scene, kPatience, caller);
    // The scene is already current while its opening still moves, so reaching it is not enough.
    waitFor("the scene to unfold", [] { return !SceneSwitchAct::getInstance().isSwitchActionRunning(); }, 5, caller);
}

void BingoScenario::enterRoom(int32_t roomId, Caller caller)
{
    // Must come first, because room() looks the room up by this number.
    m_roomId = roomId;
    room().hold();
    const int32_t theme = HandlerLobby::getInstance().getThemeResId(roomId);
    waitFor(
        "the room's theme", [theme] { return ThemeResMgr::getInstance().checkThemeResUpToDate(theme); }, kPatience,
        caller);
    PanelLobby::getInstance().jumpToRoomId(roomId);
    waitForTransition(SCENE_IDS::ROOM, caller);
}

void BingoScenario::closeRules(Caller caller)
{
    if (!DialogRule::getInstance().isShow())
        return;
    player.tap("m_BtnContinue", caller);
    player.waitForNoDialog(5, caller);
}

void BingoScenario::buyCards(int32_t count, Caller caller)
{
    // Cards are counted from 1 but their windows from 0: three cards are m_PanelCard2. An option
    // that is out of sight is scrolled into view first, with half a second for the list to settle
    // before the tap.
    if (const std::string option = strformat("m_PanelBuyCard/m_PanelCard%d", count - 1); !player.seesWindow(option)) {
        player.drag("m_PanelBuyCard/m_ScrollContainer", {-400, 0}, 0.25, caller);
        runFor(0.5);
    }
    player.tap(strformat("m_PanelBuyCard/m_PanelCard%d/m_BtnMask", count - 1), caller);
    // Waits for the client to know of its cards, so that a round started next finds them bought.
    waitFor("the purchase", [] { return HandlerRoom::getInstance().hasBoughtCard(); }, 5, caller);
}

void BingoScenario::startRound(Caller caller)
{
    // Started on the server at once, without waiting for the room's own timing.
    room().startRound();
    player.waitForScene(SCENE_IDS::GAME, 5, caller);
    waitFor("the opening to end", [this] { return !player.seesWindow("m_PanelBlackMask"); }, 10, caller);
}

void BingoScenario::sitDown(int32_t roomId, int32_t cards, Caller caller)
{
    startInLobby(caller);
    enterRoom(roomId, caller);
    closeRules(caller);
    buyCards(cards, caller);
    startRound(caller);
}

void BingoScenario::playScratchCards(Caller caller)
{
    const IWindow& play = player.waitForWindow("m_PanelPlayNow/m_BtnPlay", 5, caller);
    // The button is there before it can be used, so finding the window is not enough.
    waitFor("the tournament's figures", [&] { return play.isEnable(); }, 5, caller);
    letMessagesArrive();
    player.tap("m_PanelPlayNow/m_BtnPlay", caller);
    player.tap("m_BtnPlayInRule", caller);
    waitFor("the purchase", [] { return HandlerRoom::getInstance().hasBoughtCard(); }, 5, caller);
}

void BingoScenario::waitForDuel(Caller caller)
{
    waitFor("the duel to start", [] { return HandlerGame::getInstance().isGameStart(); }, kPatience, caller);
    // Only now does the player have a seat in the match, so an earlier call would have held the
    // entered room instead.
    room().hold();
    waitFor(
        "the opening to end", [this] { return table().isGaming() && !player.seesWindow("m_PanelBlackMask"); }, 10,
        caller);
}

void BingoScenario::joinRound(int32_t cards, Caller caller)
{
    if (m_roomId == kDuelRoom) {
        player.tap("m_BtnEnter0", caller);
        // Leaves before startRound(), since a duel is started by its two players and not by the
        // room. The number of cards matters only in the last branch below.
        return waitForDuel(caller);
    }
    if (m_roomId == kScratchRoom) {
        playScratchCards(caller);
    } else if (m_roomId == kJackpotRoom) {
        letMessagesArrive();
        player.tap("m_BtnPlay", caller);
        waitFor("the purchase", [] { return HandlerRoom::getInstance().hasBoughtCard(); }, 5, caller);
    } else {
        buyCards(cards, caller);
    }
    startRound(caller);
}

PanelGame& BingoScenario::table()
{
    // Follows the pointer at once, so a round must be on the screen. The same holds for the
    // helpers below that go through the table.
    return *GameMgr::getInstance().getPanelGame();
}

PanelBingo& BingoScenario::card(int32_t index)
{
    return *table().getBingoPanel(index);
}

ButtonLottery& BingoScenario::cell(int32_t index, int32_t row, int32_t column)
{
    return *table().getButtonLottery(index, row, column);
}

uint8_t BingoScenario::numberAt(int32_t index, int32_t row, int32_t column)
{
    return static_cast<uint8_t>(cell(index, row, column).getBingoNumber());
}

void BingoScenario::daub(int32_t index, int32_t row, int32_t column)
{
    // The number may have been drawn already, for example for another card that has it too, and is
    // then not drawn again.
    if (const uint8_t number = numberAt(index, row, column); !room().isDrawn(number))
        draw({number});
    player.tap(cell(index, row, column));
}

void BingoScenario::claim(int32_t index)
{
    player.tap(*card(index).findChildAs("m_PanelContent/m_BtnBingo"));
}

void BingoScenario::winWithCorners(int32_t index)
{
    // The four corners make a winning pattern, which leaves only the claim to be made.
    for (const auto [row, column] : {std::pair{0, 0}, {0, 4}, {4, 0}, {4, 4}})
        daub(index, row, column);
    claim(index);
}

void BingoScenario::endRound(Caller caller)
{
    // Lets the last taps and claims reach the server first. They may end the round by themselves,
    // which is why it is checked before it is ended.
    letMessagesArrive();
    if (room().isRunning())
        room().endRound();
    player.waitForScene(SCENE_IDS::ROOM, kPatience, caller);
}

void BingoScenario::collectRewards(Caller caller)
{
    const HandlerGame& game = HandlerGame::getInstance();
    runFor(1);  // The pages slide in.
    if (player.seesWindow("m_PanelOpenBox"))
        player.tap("m_PanelOpenBox/m_BtnSkip", caller);
    player.waitForWindow("m_PanelRdSummary/m_BtnContinue", kPatience, caller);
    player.tap("m_PanelRdSummary/m_BtnContinue", caller);
    // These windows are counted from 1. Without rewards for cards the loop taps nothing.
    for (int32_t pick = 1; pick <= game.getCardRewardCount(); ++pick)
        player.tap(strformat("m_PanelPickAward/m_PanelCard%d/m_BtnFlip", pick), caller);
    // The summary and the award page can follow one another, so both must be gone.
    const auto isOver = [this] {
        return !player.seesWindow("m_PanelRdSummary") && !player.seesWindow("m_PanelPickAward");
    };
    waitFor("the rewards to end", isOver, kPatience, caller);
}

void BingoScenario::leaveRoom(Caller caller)
{
    player.pressBack();
    waitForTransition(SCENE_IDS::LOBBY, caller);
}

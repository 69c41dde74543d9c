/*
 * Checks when news of new levels, rooms and slot machines may interrupt the player. Messages that
 * arrive during a round are held back: levels until the round summary, unlocked rooms until the
 * prize picks are done. Several of one kind are shown one after another in the order they came,
 * and Play Now has to lead to the room or machine its own box names.
 */
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "protocol/LobbyMessages.h"
#include "protocol/PlayerMessages.h"
#include "server/features/Levels.h"
#include "support/BingoScenario.h"
#include "support/SlotScenario.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Picture.h"

namespace {

MsgUnlockUpdate unlockOf(int32_t roomId)
{
    return MsgUnlockUpdate::of(0, 0, 1, roomId);
}

class LevelUpScenario : public BingoScenario {
protected:
    std::string lastDigit()
    {
        // The picture's piece name ends in the digit, so level 41 gives formal_label_level_01. The
        // cast to a reference throws if the window is no Picture.
        return dynamic_cast<Picture&>(player.waitForWindow("m_PanelLevelUp/m_PicNumber0")).getPieceInfo()->getId();
    }

    void raiseTo(int32_t level)
    {
        server().feature<server::Levels>().raiseTo(server().player(), level);
        letMessagesArrive();
    }

    void waitForRoom(int32_t roomId)
    {
        const HandlerRoom& room = HandlerRoom::getInstance();
        // Both conditions are needed, because a player who is still in the former room has also
        // entered one.
        waitFor("the room", [&] { return room.isEnteredRoom() && room.getCurrRoomId() == roomId; }, 20);
        player.waitForScene(SCENE_IDS::ROOM);
    }
};

TEST_F(LevelUpScenario, LevelsWaitForTheSummaryAndUnlocksForThePicks)
{
    sitDown(kClassicRoom, 1);
    winWithCorners(0);
    raiseTo(41);
    raiseTo(42);
    push(unlockOf(kSixCardRoom));
    push(unlockOf(kMegaRoom));
    // Two levels and two rooms are waiting by now, yet nothing may cover the round.
    EXPECT_FALSE(player.seesDialog());

    endRound();
    runFor(1);
    // The box does not come up in every case, so it is skipped only when it is there.
    if (player.seesWindow("m_PanelOpenBox"))
        player.tap("m_PanelOpenBox/m_BtnSkip");
    player.waitForWindow("m_PanelLevelUp", 30);
    EXPECT_EQ(lastDigit(), "formal_label_level_01");
    runFor(0.5);
    screenshot("level-up");
    player.tapText("Continue");
    EXPECT_EQ(lastDigit(), "formal_label_level_02");
    player.pressBack();
    player.waitForNoDialog();
    // Once for each level, although both arrived together.
    EXPECT_EQ(player.timesHeard("SFX_LEVEL_UP"), 2);

    player.tap("m_PanelRdSummary/m_BtnContinue");
    player.tap("m_PanelPickAward/m_PanelCard1/m_BtnFlip");
    player.waitToSee("New Bingo unlocked", 20);
    EXPECT_TRUE(player.sees("Up next: Desert Gold Deluxe opens at level 50"));
    // Putting off the first room brings up the second box, so Play Now must lead to the mega room.
    player.tapText("Later");
    runFor(1);
    player.tapText("Play Now");
    waitForRoom(kMegaRoom);
}

TEST_F(LevelUpScenario, TheUnlockBoxNamesWhatOpensNextAndLeadsToItsOwnRoom)
{
    setRules(R"({"accounts": {"veteran": {"level": 3}}})");
    startInLobby();
    push(unlockOf(kSixCardRoom));
    push(unlockOf(kClassicRoom));
    player.waitToSee("New Bingo unlocked");
    EXPECT_EQ(player.reads("m_LblNextUnlockDes"), "Up next: Mega Galaxy opens at level 4");
    runFor(0.5);
    screenshot("unlock-room");

    player.tapText("Play Now");
    waitForRoom(kSixCardRoom);
    // The box for the classic room was still waiting and must survive the change of room.
    EXPECT_TRUE(player.sees("New Bingo unlocked"));
}

using SlotUnlockScenario = SlotScenario;

TEST_F(SlotUnlockScenario, PlayNowLeadsFromOneMachineToTheNext)
{
    startAtMachine(1001);
    push(MsgSlotThemeLockUp::of(1002, 0));
    player.waitToSee("New Slot unlocked");
    runFor(0.5);
    screenshot("unlock-slot");

    player.tapText("Play Now");
    const HandlerTheme& theme = HandlerTheme::getInstance();
    // The first machine counts as entered too, so the theme's number has to be checked as well.
    waitFor("the new machine", [&] { return theme.isEnteredGame() && theme.getCurrThemeId() == 1002; }, 20);
    player.waitForScene(SCENE_IDS::SLOT_GAME);
}

}  // namespace

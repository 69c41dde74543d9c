/*
 * Plays the lobby as a player would, through taps, drags and presses, and checks what is on the
 * screen and which messages reach the server. The fixture's helpers read the game's own panels,
 * while pushed messages and held-back downloads bring about the server's side of each case. Rules,
 * stalled downloads and screen sizes have to be set before `startInLobby()`, because the start-up
 * already makes use of them. After that most checks wait for a state or let some time run first,
 * since scenes, glides and backgrounds change over several frames.
 */
#include "base/Format.h"
#include "engine/Graphics.h"
#include "game/loader/PreLoadingMgr.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/PanelRoomInfoList.h"
#include "game/modules/lobby/PanelThemeBg.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/modules/mise/HandlerMise.h"
#include "protocol/LobbyMessages.h"
#include "protocol/NoticeMessages.h"
#include "protocol/RoomMessages.h"
#include "support/Scenario.h"
#include "ui/resources/UiResMgr.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr uint32_t kDrawCallLimit = 100;
constexpr double kGlideSeconds = 0.5;

class LobbyScenario : public Scenario {
protected:
    // Asks the lobby anew on each call, so after a tap on another tab it gives that tab's list.
    // The pointer is followed unchecked: call it while a tab with a room list is selected.
    static PanelRoomInfoList& list() { return *PanelLobby::getInstance().getSelectedRoomList(); }

    // Uses the number of ids found so far as the next index and stops at the first index without a
    // card, so the ids come out in the order of the cards.
    static std::vector<int32_t> listedRooms()
    {
        std::vector<int32_t> ids;
        while (const PanelRoomItem* card = list().getRoomIcon(static_cast<int>(ids.size())))
            ids.push_back(card->getRoomId());
        return ids;
    }

    void waitForBackground(int32_t id)
    {
        waitFor("background " + std::to_string(id),
                [id] { return PanelThemeBg::getInstance().getCurrThemeBgId() == id; });
    }

    // Waits for the scene and then for the transition, because the scene changes before the
    // transition has ended and the cards are still folded or faded until then.
    void expectTheLobbyAtRest()
    {
        player.waitForScene(SCENE_IDS::LOBBY);
        waitFor("the way back", [] { return !SceneSwitchAct::getInstance().isSwitchActionRunning(); });
        EXPECT_NEAR(list().getRoomIcon(0)->getScale().x, 1, 0.001);
        EXPECT_EQ(list().getRoomIcon(1)->getAlpha(), 1);
        for (const char* id : {"m_TabBtn2", "m_BtnEarnCoin", "m_BtnRank"})
            EXPECT_TRUE(screen::isReachable(player.waitForWindow(id))) << id;
        EXPECT_FALSE(player.seesWindow("m_BtnReturn"));
    }

    // The second of running time lets the picture settle before the draw calls are counted. The
    // count is also recorded under `name`, so use a name once per test: a repeated key would
    // overwrite the earlier value.
    void look(const std::string& name)
    {
        runFor(1);
        EXPECT_LE(engine::Graphics::getInstance().drawCallCount(), kDrawCallLimit) << name;
        RecordProperty(name, static_cast<int>(engine::Graphics::getInstance().drawCallCount()));
        screenshot(name);
    }
};

TEST_F(LobbyScenario, RoomsFillTheirTabsInTheServersOrderAndALockedOneStaysShut)
{
    startInLobby();
    // Leaves the first tab before the listing arrives. The first check after the push expects the
    // first tab's rooms without another tap, so a new listing has to bring the selection back
    // there.
    player.tap("m_TabBtn2");

    MsgRoomInfo listing;
    const auto add = [&](int32_t id, int32_t theme, int style, bool unlocked) {
        listing.rooms.push_back({.roomId = id,
                                 .themeResId = theme,
                                 .unlockLevel = 77,
                                 .flags = unlocked ? MsgRoomInfo::kUnlocked : 0,
                                 .roomStyle = static_cast<RoomType>(style)});
    };
    // The style picks the tab: 0 goes to the first, 3 to the second, 8 and 9 to the third. The ids
    // are deliberately out of order, so sorting them would show: 10, 2, 1 must stay as sent.
    add(10, 10, 0, true);
    add(803, 803, 3, true);
    add(2, 802, 0, false);
    add(502, 502, 9, true);
    add(501, 501, 8, true);
    add(1, 1, 0, true);
    push(listing);

    // The last card, with id 0, is not from the listing; the first tab adds it behind the server's
    // rooms.
    EXPECT_THAT(listedRooms(), ElementsAre(10, 2, 1, 0));
    player.tap("m_TabBtn1");
    EXPECT_THAT(listedRooms(), ElementsAre(803));
    player.tap("m_TabBtn2");
    EXPECT_THAT(listedRooms(), ElementsAre(502, 501));

    player.tap("m_TabBtn0");
    EXPECT_TRUE(player.sees("Unlocks at Lv 77"));
    // Index 1 is the locked room 2 and index 3 the card with id 0. A tap glides either to the
    // middle and sends nothing; index 2 is reached with the button instead.
    for (const int index : {1, 2, 3}) {
        if (index == 2)
            player.tap("m_BtnNext");
        else
            player.tap(*list().getRoomIcon(index));
        runFor(kGlideSeconds);
        EXPECT_FLOAT_EQ(list().getRoomIcon(index)->getScale().x, 1);
        EXPECT_FLOAT_EQ(list().getRoomIcon(index)->getScreenPositionCenter().x, 640);
        if (index == 2)
            look("lobby-locked-room");
    }
    // An empty inbox proves something only after messages still on their way have had time to
    // arrive.
    letMessagesArrive();
    EXPECT_THAT(server().received<MsgEnterRoom>(), IsEmpty());
    EXPECT_THAT(server().received<MsgLog>(), IsEmpty());
}

TEST_F(LobbyScenario, EveryTabHasItsBackgroundAndStaysWithinTheDrawCallLimit)
{
    startInLobby();
    EXPECT_EQ(player.timesHeard("SFX_SWITCH_MODE"), 0);
    look("lobby");

    player.tap("m_TabBtn1");
    waitForBackground(801);
    // Let go so near the next page that the list jumps there without a glide.
    player.drag("m_PanelSpecRoomInfoList", {-390, 0});
    waitForBackground(802);
    look("lobby-special-rooms");
    // A background that has been replaced must let go of its image.
    EXPECT_FALSE(UiResMgr::getInstance().findPieceInfo("theme01_bg")->getImageInfo()->isUsing());

    player.tap("m_TabBtn2");
    waitForBackground(501);
    look("lobby-tournaments");

    player.tap("m_TabBtn4");
    look("lobby-my-stuff");
    player.tap("m_BtnBoost");
    waitForBackground(PanelThemeBg::kBoostsBgId);
    EXPECT_FALSE(player.seesWindow("m_BtnCollection"));
    // A tap on the tab that is already selected leaves the boosts page and returns to the page
    // with the collection button.
    player.tap("m_TabBtn4");
    EXPECT_TRUE(player.seesWindow("m_BtnCollection"));
}

TEST_F(LobbyScenario, OnlyTheLastWantedBackgroundIsShownAndPlayersAreCountedEveryTenSeconds)
{
    // Keeps the first special room's background pending while the player pages on to 802 and 803.
    server().stallUrl("theme801_bg");
    startInLobby();
    // Makes a request for player counts due. The check further down wants exactly one such
    // request, naming three rooms together.
    skipTime(10);
    player.tap("m_TabBtn1");
    for (int page = 0; page < 2; ++page) {
        player.tap("m_BtnNext");
        runFor(kGlideSeconds);
    }
    // The old background stays up while the wanted one is still loading.
    EXPECT_EQ(PanelThemeBg::getInstance().getCurrThemeBgId(), 1);

    server().restoreUrl("theme801_bg");
    waitForBackground(803);
    // Backgrounds that were passed by are dropped, not loaded late: once 801 is released, the game
    // goes straight to 803.
    EXPECT_FALSE(PanelThemeBg::getInstance().isLoaded(801) || PanelThemeBg::getInstance().isLoaded(802));
    EXPECT_THAT(server().received<MsgRoomPlayNumREQ>(), ElementsAre(Field(&MsgRoomPlayNumREQ::roomIds, SizeIs(3))));

    player.tap("m_TabBtn0");
    MsgRoomPlayNumACK counts;
    counts.counts = {{10, 4321}};
    push(counts);
    EXPECT_TRUE(player.sees("4321"));
}

TEST_F(LobbyScenario, ATapFoldsTheCardAndTheRoomAppearsAThirdOfTheWayThrough)
{
    startInLobby();
    const PanelRoomItem& card = *list().getRoomIcon(0);
    const SceneSwitchAct& transition = SceneSwitchAct::getInstance();
    player.tap(card);

    EXPECT_EQ(waitForRequest<MsgEnterRoom>().roomId, 1);
    // Read right after the enter request without waiting, so the log record must not be sent later
    // than that request.
    const MsgLog record = server().received<MsgLog>().at(0);
    EXPECT_EQ(std::tuple(record.eventType, record.step, record.detail2),
              std::tuple(MsgLog::EVENT_TYPE::EnterRoom, 1u, 1u));
    // The request goes out before the card starts to fold.
    EXPECT_FALSE(transition.isSwitchActionRunning());

    waitFor("the transition", [&] { return transition.isSwitchActionRunning(); });
    const double start = Clock::monotonicSeconds();
    // Turns seconds into frames at 30 a second. The room is due at frame 7, about 0.23 s, and the
    // end at frame 21, which is 0.7 s; hence a third of the way. One frame of tolerance covers the
    // moment at which a wait notices the change.
    const auto framesPlayed = [start] { return (Clock::monotonicSeconds() - start) * 30; };
    player.waitForScene(SCENE_IDS::ROOM);
    EXPECT_NEAR(framesPlayed(), 7, 1);
    // The card is still read after the scene has changed, so the lobby's cards must outlive the
    // switch to the room.
    EXPECT_LT(card.getScale().x, 0.2f);
    waitFor("its end", [&] { return !transition.isSwitchActionRunning(); });
    EXPECT_NEAR(framesPlayed(), 21, 1);
    screenshot("lobby-into-room");

    player.tap("m_PanelTopRoleInfo/m_BtnReturn");
    expectTheLobbyAtRest();
}

TEST_F(LobbyScenario, ARefusedEntryEndsInTheLobbyWhetherTheAnswerIsQuickOrLate)
{
    startInLobby();
    MsgEnterRoomAck refusal;
    refusal.result = 1;
    for (const bool late : {false, true}) {
        // Keeps the server from answering by itself, so the pushed refusal is the sole answer. In
        // the late case the room scene is reached with no answer at all, which shows that the
        // transition does not wait for one.
        server().ignoreNext<MsgEnterRoom>();
        player.tap(*list().getRoomIcon(0));
        if (late)
            player.waitForScene(SCENE_IDS::ROOM);
        push(refusal);
        if (late) {
            // The lobby plays the way back itself, and its bar takes a tap while it slides in.
            player.waitForScene(SCENE_IDS::LOBBY);
            ASSERT_TRUE(SceneSwitchAct::getInstance().isSwitchActionRunning());
            EXPECT_FALSE(PanelLobby::getInstance().getPanelBottomBar().checkWindowState(IWindow::WINDOW_STATE_VIRTUAL));
        }
        // After a quick refusal the scene is still the lobby and a transition may not have begun,
        // so the waits that follow could succeed too early without this pause.
        runFor(2);
        expectTheLobbyAtRest();
    }
}

TEST_F(LobbyScenario, ARoomWhoseThemeIsStillDownloadingIsNotEntered)
{
    server().stallUrl("theme10.zip");
    startInLobby();
    // Index 1 holds room 10, whose theme is the one held back.
    player.tap(*list().getRoomIcon(1));
    player.waitToSee("Please waiting for the theme resources download complete");
    look("lobby-theme-downloading");
    EXPECT_THAT(server().received<MsgEnterRoom>(), IsEmpty());
    EXPECT_TRUE(player.seesWindow("m_PanelPreloading"));
    player.tap("m_BtnOk");

    server().restoreUrl("theme10.zip");
    waitFor("the download", [&] { return !PreLoadingMgr::getInstance().isLoading(); }, 30);
    EXPECT_FALSE(player.seesWindow("m_PanelPreloading"));
    // The dialog has to be gone before the next tap, or it would lie over the card.
    player.waitForNoDialog();
    player.tap(*list().getRoomIcon(1));
    EXPECT_EQ(waitForRequest<MsgEnterRoom>().roomId, 10);
}

TEST_F(LobbyScenario, TheSlotTabTellsItsLevelUntilItIsUnlockedAndThenReportsVisits)
{
    // Feature 7 is the slot tab's; its level 99 is the one in the hint.
    setRules(R"({"lobby": {"unlockLevels": {"7": 99}}})");
    startInLobby();
    // Pressed but not released, because the hint shows while the finger is down and must vanish
    // afterwards without selecting the tab.
    player.press("m_TabBtn3");
    EXPECT_TRUE(player.sees("Unlocks at Lv 99"));
    screenshot("lobby-locked-tab");
    player.release();
    EXPECT_FALSE(player.sees("Unlocks at Lv 99"));
    EXPECT_EQ(PanelLobby::getInstance().getSelectedTab(), PanelBottomTabBar::TAB_NORMAL);

    MsgSlotUnlockInfoUp unlock;
    unlock.features = {{6, 1, 4}, {7, 1, 99}};
    const auto isShownAsOpen = [] {
        return HandlerMise::getInstance().getClientUnlockStateFromType(UNLOCK_TYPE::SLOTS);
    };
    push(unlock);
    // The message alone does not open the tab for the player; the state changes when the unlock
    // effect gets there.
    EXPECT_FALSE(isShownAsOpen());
    waitFor("the unlock effect", isShownAsOpen);
    const IWindow& tab = player.waitForWindow("m_TabBtn3");
    // Hearing of the same unlock again must not lock or grey the open tab.
    push(unlock);
    EXPECT_TRUE(tab.isEnable());
    EXPECT_EQ(tab.getColorTransform(), nullptr);

    // Two taps make a single report of the slots page, and moving on from the first tab to the
    // third adds none to the bingo report.
    player.tap("m_TabBtn3");
    player.tap("m_TabBtn3");
    waitForBackground(PanelThemeBg::kSlotsBgId);
    look("lobby-slots");
    player.tap("m_TabBtn0");
    player.tap("m_TabBtn2");
    letMessagesArrive();
    EXPECT_THAT(server().received<MsgUiSwitch>(), ElementsAre(Field(&MsgUiSwitch::page, MsgUiSwitch::Page::Slots),
                                                              Field(&MsgUiSwitch::page, MsgUiSwitch::Page::Bingo)));
}

/// The lobby on screens that are squarer or larger than the layouts.
class LobbyShapeScenario : public LobbyScenario, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LobbyShapeScenario, EveryControlIsInReachAndTheRoomsSitInTheMiddle)
{
    // Fills both fields from one pair: (1024, 768) gives width 1024 and height 768.
    std::tie(hostOptions.width, hostOptions.height) = GetParam();
    startInLobby();
    look(strformat("lobby-%dx%d", hostOptions.width, hostOptions.height));
    for (const char* id : {"m_BtnRoleInfo", "m_BtnSetting", "m_BtnDailyBonus", "m_BtnEarnCoin", "m_BtnPre", "m_BtnNext",
                           "m_TabBtn0", "m_TabBtn4", "m_TabShop"})
        EXPECT_TRUE(screen::isReachable(player.waitForWindow(id))) << id;
    // The middle is 640 at both sizes, so positions are in layout units. In pixels it would be 512
    // on the smaller screen and 960 on the larger.
    EXPECT_FLOAT_EQ(list().getRoomIcon(0)->getScreenPositionCenter().x, 640);

    player.tap("m_BtnSetting");
    player.waitToSee("Need a hand?");
    EXPECT_TRUE(screen::isReachable(player.waitForWindow("m_BtnClose")));
    look(strformat("settings-%dx%d", hostOptions.width, hostOptions.height));
}

// Names each case by its size, such as `1024x768`. GoogleTest takes only letters, digits and
// underscores in such names, so a space or dash would be refused.
INSTANTIATE_TEST_SUITE_P(, LobbyShapeScenario, testing::Values(std::pair(1024, 768), std::pair(1920, 1080)),
                         [](const auto& info) { return strformat("%dx%d", info.param.first, info.param.second); });

TEST_F(LobbyScenario, TheBackKeyAsksAndOnlyYesQuits)
{
    startInLobby();
    for (const char* answer : {"m_BtnNo", "m_BtnClose", "m_BtnYes"}) {
        // Each pass first checks the answer before it: No and Close must have shut the dialog
        // without quitting. Yes comes last because it ends the game.
        player.waitForNoDialog();
        EXPECT_FALSE(host().hasQuit);
        player.pressBack();
        player.waitToSee("Do you really want to exit Lottaroo ?");
        player.tap(answer);
    }
    waitFor("the end", [&] { return host().hasQuit; });
}

}  // namespace

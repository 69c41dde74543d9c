/*
 * Covers the slot lobby and what surrounds the machines: entering and leaving a theme, locks by
 * download and level, the announcement of a new theme, and the pay table's pages. The tests fix
 * the outcome of a spin or the server's next answer, act as the player, and read the result from
 * windows, texts and received requests. Many steps depend on timing, with short runs that bring an
 * animation to a certain moment before a check or a screenshot.
 */
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/lobby/PanelThemeMenu.h"
#include "protocol/MiniGameMessages.h"
#include "server/features/Levels.h"
#include "support/SlotScenario.h"
#include "ui/widgets/ScrollContainer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SlotLobbyScenario = SlotScenario;

TEST_F(SlotLobbyScenario, AThemeIsIntroducedOnceAndLeftWithTheBackKey)
{
    openSlotMenu();
    runFor(1);
    screenshot("slots-menu");
    enterTheme(1001);
    runFor(0.8);
    screenshot("slots-introduction");
    // Taps the spin button while the introduction is still open. This must not start a spin, which
    // is checked once the introduction has been closed.
    player.tap(player.waitForWindow("m_BtnSpinStart"));
    player.tap("m_PanelIntroduction/m_BtnOk");
    runFor(0.7);
    EXPECT_THAT(server().received<MsgSlotSpinReq>(), IsEmpty());

    // In the middle of a spin, whose winnings must still reach the top bar.
    slots().forceSpin("13131 88842 13131");
    player.tap("m_BtnSpinStart");
    runFor(0.5);
    leaveTheme();
    runFor(0.5);
    screenshot("slots-menu-selected");
    EXPECT_TRUE(player.sees("249,950"));

    // The lambda is called on the spot, so answerNext() receives the finished refusal and not a
    // function. The refused entry must lead back to the lobby by way of the loading scene.
    server().answerNext<MsgSlotEnterThemeReq>([] {
        MsgSlotEnterThemeAck refusal;
        refusal.result = 1;
        return refusal;
    }());
    tapTheme(1001);
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);

    enterTheme(1001);
    EXPECT_FALSE(player.seesWindow("m_PanelIntroduction"));
    spin("12341 BBB12 23412");
    // The theme has been left once before, and that earlier request would spoil the check that the
    // back key sends none during the bonus result.
    server().forgetTraffic();
    player.pressBack();
    runFor(0.7);
    screenshot("slots-bonus-icons");
    runFor(2.3);
    screenshot("slots-bonus-title");
    EXPECT_THAT(server().received<MsgSlotLeaveThemeReq>(), IsEmpty());

    // Choosing lines would stop the result, and with it the way into the bonus game.
    player.tapText("9");
    // The request stays unanswered, so the test ends on the way into the bonus game.
    server().ignoreNext<MsgMiniGameEnterReq>();
    EXPECT_EQ(waitForRequest<MsgMiniGameEnterReq>().themeId, 1001);
}

TEST_F(SlotLobbyScenario, AThemeWaitsForItsDownloadAndItsLevel)
{
    setRules(R"({"accounts": {"veteran": {"level": 2}}})");
    // Stays stalled to the end of the test, so theme 1001 is still downloading when it is tapped
    // below.
    server().stallUrl("theme1001.zip");
    openSlotMenu();
    runFor(1);
    EXPECT_TRUE(player.seesWindow("m_PanelThemeMenu/m_PbrDownloadProgress"));
    screenshot("slots-menu-downloading");

    // Theme 1003 opens at level 3, one above the player's. The hint shows that number and must be
    // gone again after a little over four seconds.
    tapTheme(1003);
    runFor(1);
    EXPECT_THAT(player.texts("m_LbCaseValue"), ElementsAre("3"));
    screenshot("slots-menu-locked");
    runFor(3.2);
    EXPECT_FALSE(player.seesWindow("m_PanelCaseAction"));

    player.windows<PanelThemeMenu>().at(0)->showTargetTheme(1004);
    runFor(0.5);
    screenshot("slots-menu-recommended");

    tapTheme(1001);
    player.waitToSee("Please waiting for the theme resources download complete");
    EXPECT_THAT(server().received<MsgSlotEnterThemeReq>(), IsEmpty());

    // The menu stays open while the level rises, so the lock has to vanish from the existing icon,
    // without the menu being opened again.
    server().feature<server::Levels>().raiseTo(server().player(), 3);
    letMessagesArrive();
    const PanelLobbyIcon* unlocked = player.windows<PanelThemeMenu>().at(0)->findLobbyIcon(1003);
    EXPECT_FALSE(unlocked->findChildById("m_PanelLock")->isVisible());
    EXPECT_EQ(HandlerSlotLobby::getInstance().getNumOfNewlyUnlockedThemes(), 1);
    EXPECT_TRUE(player.seesWindow("m_PicCountTipNewlyUnlockedSlotsThemes"));
}

TEST_F(SlotLobbyScenario, ASecondThemeListStartsTheMenuAtItsFirstPage)
{
    openSlotMenu();
    enterTheme(1002);
    leaveTheme();
    const auto* container = player.windows<PanelThemeMenu>().at(0)->findChildAs<ScrollContainer>("m_Container");
    // The menu must first stand on a later page, or the final position of 0 would hold without any
    // reset.
    waitFor("the theme's page", [&] { return container->getScrollPosition().x > 0; });

    // As after a reconnection.
    MsgSlotThemeList list = server().sent<MsgSlotThemeList>().at(0);
    // The repeated list names 1002 as the last theme entered, and still the menu has to go back to
    // its first page.
    list.lastEnteredThemeId = 1002;
    push(list);
    letMessagesArrive();
    runFor(1);
    EXPECT_EQ(container->getScrollPosition().x, 0);
}

TEST_F(SlotLobbyScenario, AThemeUnlockedDuringFreeSpinsIsAnnouncedAfterThem)
{
    setRules(R"({"accounts": {"veteran": {"level": 14}}})");
    startAtMachine(1002);
    spin(kNoWin, [](server::SpinOutcome& outcome) { outcome.freeSpins = 1; });
    // The first spin wins one free spin, and this outcome is laid down for that free spin. The
    // level rises while it is under way, so the announcement has to wait until the free spins and
    // their closing windows are over.
    slots().forceSpin(kNoWin);
    server().feature<server::Levels>().raiseTo(server().player(), 15);
    runFor(1);
    EXPECT_FALSE(player.seesDialog());

    player.waitForWindow("m_BtnBackToGame", 15);
    player.tap("m_BtnBackToGame");
    player.tap("m_BtnContinue");
    player.waitToSee("New Slot unlocked");
    runFor(0.6);
    screenshot("slots-unlocked");
    player.tap("m_BtnPlayNow");
    waitFor("the new theme", [] { return HandlerTheme::getInstance().getCurrThemeId() == 1009; }, 20);
    player.waitForScene(SCENE_IDS::SLOT_GAME);
    // One full spin shows that the theme entered from the announcement can be played, not merely
    // seen.
    spin(kNoWin);
    EXPECT_EQ(shownRows(), kNoWin);
}

TEST_F(SlotLobbyScenario, ThePayTableTurnsAndFollowsTheTheme)
{
    // Allows 0.6 seconds for the movement and then wants the page's centre at exactly x = 640.
    // Merely existing is not enough, since a page may be present but lie off to the side.
    const auto turnsTo = [this](std::string_view page) {
        runFor(0.6);
        return player.waitForWindow(page).getScreenPositionCenter().x == 640;
    };
    startAtMachine(1001);
    player.tap("m_BtnPayTable");
    EXPECT_TRUE(turnsTo("m_PanelAwardInfo"));
    EXPECT_EQ(player.reads("m_PanelRule10/m_LbDes"), "5 - 500\n4 - 100\n3 - 20\n2 - 5");
    EXPECT_TRUE(player.sees("3 or more anywhere on reels starts Free Spins."));
    screenshot("slots-pay-table");

    // A drag of 45 is too short to turn the page, which must settle back in the middle; the drag
    // of 200 further down does turn it.
    player.drag("m_PanelAwardInfo", {45, 0});
    EXPECT_TRUE(turnsTo("m_PanelAwardInfo"));
    player.tap("m_PanelAwardInfo");
    EXPECT_TRUE(turnsTo("m_PanelLineInfo"));
    screenshot("slots-pay-lines-25");
    player.tap("m_PanelLineInfo");
    EXPECT_TRUE(turnsTo("m_PanelLineInfo"));
    player.drag("m_PanelLineInfo", {200, 0});
    EXPECT_TRUE(turnsTo("m_PanelAwardInfo"));
    player.pressBack();
    EXPECT_FALSE(player.seesWindow("m_PanelAwardInfo"));

    // These two themes open on a page about gems, one tap ahead of the awards. The second number
    // of each pair is how many rule texts the award page must show.
    for (const auto& [themeId, rules] : {std::pair{1002, 7u}, {1003, 8u}}) {
        leaveTheme();
        enterTheme(themeId);
        player.tap("m_BtnPayTable");
        EXPECT_TRUE(turnsTo("m_PanelGems"));
        screenshot("slots-pay-gems");
        player.tap("m_PanelGems");
        EXPECT_TRUE(turnsTo("m_PanelAwardInfo"));
        EXPECT_EQ(player.texts("m_LbDes").size(), rules);
        screenshot("slots-pay-table-" + std::to_string(themeId));
        player.tap("m_PanelAwardInfo");
        EXPECT_TRUE(turnsTo("m_PanelLineInfo"));
        screenshot("slots-pay-lines-" + std::to_string(HandlerTheme::getInstance().getMaxLines()));
        player.pressBack();
    }
}

TEST_F(SlotLobbyScenario, NinetyNineLinesAreFixedAndExplainedTwice)
{
    // The lines are explained on the first two visits. This run makes the first, the next run the
    // second, so the count must outlast a restart; the third visit, at the end, shows nothing.
    inEarlierRun([this] {
        startAtMachine(1003);
        runFor(5.2);
        EXPECT_TRUE(player.seesWindow("m_PicLineDes"));
        screenshot("slots-dragon-peak");
    });
    startAtMachine(1003);
    runFor(3.5);
    EXPECT_TRUE(player.seesWindow("m_PicLineDes"));
    EXPECT_FALSE(player.seesWindow("m_PanelLineLeft"));
    player.tap(player.waitForWindow("m_BtnLine"));
    player.tap(player.waitForWindow("m_BtnBet"));
    // 99 lines at a bet of 10 each make 990, so tapping the line button has not changed the number
    // of lines.
    EXPECT_EQ(player.reads("m_LblTotalBet"), "990");

    leaveTheme();
    enterTheme(1003);
    runFor(3.5);
    EXPECT_FALSE(player.seesWindow("m_PicLineDes"));
}

}  // namespace

/*
 * Checks the task list: the order of its rows, what a claim pays, where Go leads and when
 * achievements play. Tests that need certain tasks set them as rules before they start; progress
 * then comes from advance() or from play in a room. The list is requested anew at each opening,
 * and a claimed row sinks only then. Row texts come from earncoin.xml, with a target or a room
 * name filled in.
 */
#include "game/modules/lobby/head_image/SystemHeadIcon.h"
#include "game/modules/prop/PanelRoleInfo.h"
#include "game/modules/role/HandlerRole.h"
#include "protocol/LocalMessages.h"
#include "protocol/RoomMessages.h"
#include "server/economy/Tasks.h"
#include "server/features/Levels.h"
#include "support/BingoScenario.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class TasksScenario : public BingoScenario {
protected:
    void openTasks()
    {
        // Earlier traffic is dropped so that a previous opening's request cannot satisfy the wait;
        // count messages before calling this.
        server().forgetTraffic();
        player.tap("m_BtnEarnCoin");
        waitForRequest<MsgEarnCoinQueryInfo>();
        runFor(0.4);
    }

    void closeTasks()
    {
        player.pressBack();
        player.waitForNoDialog();
    }

    // Moves progress on the server; the client learns of it from the messages let through here.
    void advance(TaskType type, int64_t amount)
    {
        server().feature<server::Tasks>().advance(server().player(), type, amount);
        letMessagesArrive();
    }

    /// Taps "Go" in the row with this title.
    void go(std::string_view title)
    {
        openTasks();
        // A row outside the view gets one drag to bring it in before the tap.
        if (!player.sees(title)) {
            player.drag("m_ScrollContainer", {0, -100});
            runFor(0.5);
        }
        for (const IWindow* row : screen::find("m_PanelTemplate")) {
            // Titles are compared whole, and a row without a label is passed over.
            if (const IWindow* label = row->findChildById("m_LblTitle"); label && screen::textOf(*label) == title)
                return player.tap(*row->findChildById("m_BtnGo"));
        }
        // FAIL leaves only this function; the calling test goes on.
        FAIL() << "no task is titled " << title;
    }

    std::vector<std::string> titles() { return player.texts("m_PanelTemplate/m_LblTitle"); }
};

TEST_F(TasksScenario, AClaimedTaskPaysAndSinksAtTheNextOpening)
{
    setRules(R"({"tasks": [
        {"id": 1, "type": 9, "stages": [{"target": 200, "reward": 600}]},
        {"id": 2, "type": 7, "stages": [{"target": 10, "reward": 500}]},
        {"id": 3, "type": 25, "rewardType": 2, "stages": [{"target": 1, "reward": 5}]},
        {"id": 4, "type": 30, "stages": [{"target": 1, "reward": 9000}]}]})");
    startInLobby();
    advance(TaskType::DaubNumbers, 130);
    // 12 goes past the target of 10, yet the list shows 10/10.
    advance(TaskType::UseBoosts, 12);
    openTasks();
    EXPECT_THAT(titles(), ElementsAre("Use 10 boosts", HasSubstr("offers"), "Rate Lottaroo", "Daub 200 numbers"));
    EXPECT_THAT(player.texts("m_LblProress"), ElementsAre("10/10", "0/1", "130/200"));
    EXPECT_EQ(player.timesHeard("SFX_GAIN_ACHIEVEMENT"), 0);
    screenshot("tasks");

    const int64_t coins = server().player().coins();
    player.tap("m_BtnClaim");
    player.waitToSee("+ 500");
    runFor(0.3);
    screenshot("tasks-claimed");
    // The claimed row takes its new title at once but keeps its place; it is last only in the
    // reopened list below.
    EXPECT_EQ(titles().front(), "A master of boosts");
    EXPECT_EQ(HandlerRole::getInstance().getCoinsForDisplay(), coins + 500);
    waitFor("the reward to fade", [&] { return !player.sees("+ 500"); });

    // The first Go is the offers row's, so index 1 is the one that rates the app.
    player.tap(*screen::find("m_BtnGo").at(1));
    player.waitForNoDialog();
    // The dot stands for the question mark, which is an operator in a regular expression.
    EXPECT_THAT(host().sent<MsgShowView>().at(0).url, MatchesRegex("market://details.id=[a-z.]+"));
    letMessagesArrive();
    openTasks();
    EXPECT_THAT(titles(), ElementsAre("Rate Lottaroo", HasSubstr("offers"), "Daub 200 numbers", "A master of boosts"));
}

TEST_F(TasksScenario, TheListScrollsAndAchievementsPlayInTurn)
{
    startInLobby();
    // Both tasks finish almost together, so the second achievement has to wait for the first; one
    // sound each makes two.
    advance(TaskType::WinBingos, 5);
    advance(TaskType::PlayRounds, 3);
    runFor(0.8);
    EXPECT_EQ(player.reads("m_LblAchievementName"), "Win 5 bingos");
    screenshot("achievement");
    player.waitToSee("Play 3 rounds of bingo");
    waitFor("the end", [&] { return !player.seesWindow("m_LblAchievementName"); });
    EXPECT_EQ(player.timesHeard("SFX_GAIN_ACHIEVEMENT"), 2);

    openTasks();
    for (int i = 0; i < 3; ++i)
        player.drag("m_ScrollContainer", {0, -200});
    runFor(0.5);
    screenshot("tasks-scrolled");
    player.tap("m_BtnClose");
    player.waitForNoDialog();
}

TEST_F(TasksScenario, ARoundAdvancesTasksAndItsAchievementsWaitForItsEnd)
{
    setRules(R"({"tasks": [
        {"id": 1, "type": 5, "stages": [{"target": 1, "reward": 600}]},
        {"id": 2, "type": 1, "stages": [{"target": 1, "reward": 500}]},
        {"id": 3, "type": 9, "stages": [{"target": 50, "reward": 400}]},
        {"id": 4, "type": 2, "stages": [{"target": 41, "reward": 300}]}]})");
    sitDown(kClassicRoom, 2);
    server().feature<server::Levels>().addExperience(server().player(), 2500);
    winWithCorners(0);
    // Two task changes have gone out in mid-round, yet no achievement may sound before the round
    // is over.
    waitFor("the tasks", [&] { return server().sent<MsgEarnCoinStateChangeAck>().size() == 2; });
    letMessagesArrive();
    EXPECT_EQ(player.timesHeard("SFX_GAIN_ACHIEVEMENT"), 0);

    // The room ends first, and the level achievement must show before the fixture's endRound() is
    // called.
    room().endRound();
    player.waitToSee("Reach level 41");
    endRound();
    player.waitForWindow("m_PanelLevelUp", 30);  // The bar of the summary fills first.
    player.pressBack();
    collectRewards();
    leaveRoom();
    EXPECT_EQ(player.timesHeard("SFX_GAIN_ACHIEVEMENT"), 2);
    openTasks();
    EXPECT_THAT(player.texts("m_LblProress"), ElementsAre("1/1", "1/1", "41/41"));
    player.drag("m_ScrollContainer", {0, -200});
    // Daubing the four corners counts as 4 of the 50 numbers.
    player.waitToSee("4/50");
}

TEST_F(TasksScenario, GoLeadsToWhereATaskIsDone)
{
    // The target of type 1 is a room: 10 is Safari Sunset, the room entered at the end. For the
    // other two it is a count.
    setRules(R"({"tasks": [
        {"id": 1, "type": 4, "stages": [{"target": 2, "reward": 5}]},
        {"id": 3, "type": 28, "stages": [{"target": 3, "reward": 5}]},
        {"id": 2, "type": 1, "stages": [{"target": 10, "reward": 5}]}]})");
    startInLobby();
    go("Shake the gems tree 3 times");
    player.waitForWindow("m_PanelGems");
    player.waitForNoDialog();
    player.pressBack();

    go("Upgrade your power-ups 2 times");
    waitFor("the upgrades", [] { return PanelRoleInfo::getInstance().isOpen(); });
    player.waitForNoDialog();
    player.tapText("Bingo");

    go("Play a round in Safari Sunset");
    // go() has dropped older traffic, so this request comes from its tap.
    EXPECT_EQ(waitForRequest<MsgEnterRoom>().roomId, 10);
}

TEST_F(TasksScenario, GoOpensTheDialogsAndTheShop)
{
    setRules(R"({"tasks": [
        {"id": 1, "type": 8, "stages": [{"target": 3, "reward": 5}]},
        {"id": 2, "type": 29, "stages": [{"target": 1, "reward": 5}]},
        {"id": 3, "type": 26, "stages": [{"target": 1, "reward": 5}]},
        {"id": 4, "type": 10, "stages": [{"target": 1, "reward": 5}]}]})");
    startInLobby();
    // Title, window to expect and button that leaves it. The first entry spells out std::tuple,
    // which gives the braced ones their type.
    for (const auto& [title, place, exit] : {std::tuple{"Make a purchase in the shop", "m_BtnGetCoins", "m_BtnBack"},
                                             {"Become a star member", "m_PanelFreeStar", "m_BtnClose"},
                                             {"Get 3 boosts from the boost shop", "m_BtnBuy0", "m_BtnClose"}}) {
        go(title);
        player.waitForWindow(place);
        runFor(0.4);
        player.tap(exit);
        player.waitForNoDialog();
    }
    go("Choose your picture");
    runFor(0.4);
    player.tap(*player.windows<SystemHeadIcon>().at(8));
    letMessagesArrive();
    openTasks();
    // Choosing a picture finished the task, and a row ready to be claimed leads the list.
    EXPECT_EQ(titles().front(), "Choose your picture");
    EXPECT_TRUE(player.seesWindow("m_BtnClaim"));
}

TEST_F(TasksScenario, ABrokenTextFileLeavesBlankRowsAndNoTextIsAFormat)
{
    setRules(R"({"tasks": [
        {"id": 1, "type": 1, "stages": [{"target": 77, "reward": 5}]},
        {"id": 2, "type": 5, "stages": [{"target": 1, "reward": 5}]},
        {"id": 3, "type": 25, "stages": [{"target": 1, "reward": 5}]}]})");
    // The file breaks off inside a tag. It is replaced before the start so that the client never
    // gets the good one.
    server().answerUrl("earncoin.xml", 200, "<earnCoins><info");
    startInLobby();
    openTasks();
    EXPECT_THAT(titles(), Each(IsEmpty()));
    closeTasks();

    server().restoreUrl("earncoin.xml");
    // The first %s is filled in and the other conversions must stay plain text. Target 77 names no
    // room, so that row reads "100%n in --- %s%999999d".
    server().answerUrl("earncoin.xml", 200, R"(<a>
        <info type="1" taskType="1" des="100%n in %s %s%999999d"/>
        <info type="5" taskType="3" des="Win %s %n%x"/>
        <info type="25" taskType="1" des="Rate %n" link="market://x?id=%s&amp;n=%n%d"/></a>)");
    // The restart makes the client load the new texts.
    host().send(MsgResetGame::of(MsgResetGame::kRestart));
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);
    openTasks();
    EXPECT_THAT(titles(), IsSupersetOf({"100%n in --- %s%999999d", "Rate %n"}));
    closeTasks();

    advance(TaskType::WinBingos, 1);
    waitFor("the achievement", [&] { return player.seesWindow("m_LblAchievementName"); });
    EXPECT_EQ(player.reads("m_LblAchievementName"), "Win 1 %n%x");
    waitFor("its end", [&] { return !player.seesWindow("m_LblAchievementName"); });
    go("Rate %n");
    player.waitForNoDialog();
    // The link's %s gives way to an id, the escaped ampersand is read as a plain one, and %n%d
    // stay as they are.
    EXPECT_THAT(host().sent<MsgShowView>().at(0).url, MatchesRegex("market://x.id=[a-z.]+&n=%n%d"));
}

}  // namespace

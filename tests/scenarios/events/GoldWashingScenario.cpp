/*
 * Takes gold washing machines through their cycle: parts are gathered, the machine is repaired, it
 * digs until its bag is full, and it breaks when its working time is over. Parts come straight
 * from the server, and hours are skipped instead of waited for. The scenarios check the page
 * itself, the notifications handed to the host, and that a break during a round is held back until
 * the player is in the room again.
 */
#include "EventScenario.h"
#include "game/modules/game_events/gold_washing/PanelGoldWashingItem.h"
#include "server/events/GoldWashing.h"
#include "support/Screen.h"

#include <cstdlib>
#include <ctime>

using namespace testing;

namespace {

constexpr double kHour = 3600;

class GoldWashingScenario : public EventScenario {
protected:
    void giveParts(std::initializer_list<int32_t> partIds)
    {
        for (const int32_t partId : partIds)
            server().feature<server::GoldWashing>().give(server().player(), partId, 1);
        letMessagesArrive();
    }

    // The first machine must have all its parts, and the gold washing page must be open. The
    // gather reward is collected before the repair, and the lifespan text confirms that the
    // machine runs.
    void repairFirstMachine()
    {
        player.tap("m_BtnCollectGatherReward");
        player.waitToSee("+ 300");
        player.tap("m_PanelParts/m_BtnRepair");
        player.waitToSee("Drill Lifespan: ");
    }
};

TEST_F(GoldWashingScenario, ARepairedMachineFillsItsBag)
{
    // It is noon, and the machine would stop at 23:00, in the quiet hours that end at 08:00.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ value, so that the quiet hours are reckoned in UTC on
    // whatever machine runs the test.
    tzset();
    // 39600 seconds are 11 hours, which from noon lead to 23:00.
    setRules(R"({"goldWashing": {"machines": {"1": {"workSeconds": 39600, "finds": [{"type": 2, "count": 3}]}}}})");
    startInLobby();
    giveParts({1, 3});
    openPage(EventMode::GOLD_WASHING);
    EXPECT_THAT(player.texts("m_LblState"), Each("Need Repair"));
    screenshot("events-gold-washing");

    // The second machine's nut and bolt costs more than the first's.
    player.tap(*screen::find("m_PanelMachinePartItem1").at(1));
    EXPECT_EQ(player.reads("m_BtnBuyDirectly/m_LblPrice"), "800");
    player.pressBack();
    player.waitForNoDialog();
    player.tap("m_PanelMachinePartItem1");
    runFor(0.5);
    EXPECT_EQ(player.reads("m_BtnBuyDirectly/m_LblPrice"), "600");
    screenshot("events-buy-part");
    player.tap("m_BtnBuyDirectly");
    player.waitToSee("Gather Complete");
    player.waitForNoDialog();
    repairFirstMachine();

    const auto& notifications = host().pushedNotifications;
    ASSERT_THAT(notifications, SizeIs(2));
    EXPECT_NEAR(notifications[0].delayMs / 1000.0, 2 * kHour, 60);
    // The stop at 23:00 would be 11 hours away. It is put off to 08:00, the end of the quiet
    // hours, 20 hours after noon.
    EXPECT_NEAR(notifications[1].delayMs / 1000.0, 20 * kHour, 60);

    skipTime(1.5 * kHour);
    player.waitToSee("Tap to collect");
    runFor(1.3);
    screenshot("events-gold-washing-digging");
    // Together with the earlier skip this is 2.5 hours, past the 2 hours after which the first
    // notification was due.
    skipTime(kHour);
    player.waitToSee("Rewards are ready!");
    EXPECT_EQ(player.reads(tabOf(EventMode::GOLD_WASHING) + "/m_LblCount"), "1");
    screenshot("events-gold-washing-full");

    const int64_t cash = shownCash();
    player.tap("m_BtnCollectDigRewrad");
    player.waitForWindow("m_PanelDigRewardShow1");
    player.waitToSee("Rewards in:");
    // The configured find of 3, twice.
    EXPECT_EQ(shownCash(), cash + 6);

    player.tap(*screen::find("m_PanelMachinePartItem0").at(0));
    runFor(0.5);
    player.tap("m_PanelTemplate/m_BtnGo");
    player.waitForScene(SCENE_IDS::ROOM);
}

TEST_F(GoldWashingScenario, AMachineWithoutADigPeriodShowsAnEmptyBar)
{
    startInLobby();
    giveParts({1, 2, 3});
    openPage(EventMode::GOLD_WASHING);
    repairFirstMachine();
    skipTime(kHour / 2);
    runFor(1.1);
    const auto barWidth = [this] {
        const IWindow* bar = player.windows<PanelGoldWashingItem>().at(0)->findChildById("m_PanelDigProgress");
        return bar->findChildById("m_PanelProgressBar")->getClipRect().value().width;
    };
    // Shows that the bar does grow in normal work, so the zero width further down really comes
    // from the changed message.
    EXPECT_GT(barWidth(), 0);

    MsgGoldWashingConfig config = server().sent<MsgGoldWashingConfig>().back();
    config.machines.at(0).state = MachineState::Working;
    config.machines.at(0).workSeconds = 10 * kHour;
    config.machines.at(0).digSeconds = kHour / 2;
    // With a period of zero there is nothing to measure the half hour of digging against, and the
    // bar must stay empty.
    config.machines.at(0).digPeriod = 0;
    push(config);
    runFor(1.1);
    EXPECT_EQ(barWidth(), 0);
}

TEST_F(GoldWashingScenario, ABreakDuringARoundIsToldBackInTheRoom)
{
    setRules(R"({"goldWashing": {"digSeconds": 10, "machines": {"1": {"workSeconds": 60}}}})");
    startInLobby();
    giveParts({1, 2, 3});
    openPage(EventMode::GOLD_WASHING);
    repairFirstMachine();
    player.pressBack();

    enterRoom(kClassicRoom);
    closeRules();
    buyCards(1);
    startRound();
    // The machine works for 60 seconds, so this skip ends its life while the round is still
    // running.
    skipTime(60);
    letMessagesArrive();
    ASSERT_THAT(server().sent<MsgGoldWashingMachineBroken>(), SizeIs(1));
    // The server has reported the break by now, but the player must not be disturbed before the
    // round is over.
    EXPECT_FALSE(player.sees("Drill Broken!"));

    endRound();
    player.waitToSee("Drill Broken!");
    runFor(0.5);
    screenshot("events-drill-broken");
    player.tapText("Repair");
    player.waitToSee("Tap to collect");
    EXPECT_EQ(player.reads("m_LblState"), "Need Repair");
}

}  // namespace

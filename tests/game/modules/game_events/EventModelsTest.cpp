/*
 * Checks the arithmetic and bookkeeping behind the game events without showing a panel. Wheel,
 * prize and dice calculations are called directly; the handlers are fed server messages and then
 * asked for their state. For the handler tests the clock is frozen, so time passes by explicit
 * steps. Some singletons keep state from earlier tests in the process, which is why a test reads a
 * starting value where it depends on one.
 */
#include "base/Clock.h"
#include "game/modules/game_events/BrakingRun.h"
#include "game/modules/game_events/HandlerEventCenter.h"
#include "game/modules/game_events/daily/Panel7DayReward.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gems_tree/PanelGemsTree.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/game_events/red_gem/PanelRedGem.h"
#include "game/modules/mise/NotificationMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/net/IMsgMgr.h"
#include "support/RecordingHost.h"
#include "support/StartOfTime.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

using namespace testing;
using namespace std::chrono_literals;

namespace {

TEST(EventWheels, ARunCruisesThenBrakesOntoItsTarget)
{
    // Two seconds at speed v and two of even braking cover 2v + v = 600, so v is 200. Braking by
    // 100 per second adds 150 and then 50: 400, 550, 600. A further step stays on the target.
    BrakingRun run(600, 2, 2);
    for (const float expected : {200, 400, 550, 600, 600}) {
        run.advance(1);
        EXPECT_FLOAT_EQ(run.getPosition(), expected);
    }
}

TEST(EventWheels, ADistanceOrAnAngleNamesItsPrize)
{
    EXPECT_EQ(PanelGemsTree::getDistanceByIndex(4), 545);
    // The cards repeat after 1370, so 1370 names card 0 again, and 4675 is 565 past three full
    // rounds, on card 4.
    for (const auto& [distance, card] :
         {std::pair{0.0f, 0}, {134.0f, 0}, {135.0f, 1}, {1369.0f, 9}, {1370.0f, 0}, {4675.0f, 4}})
        EXPECT_EQ(PanelGemsTree::getCardIndex(distance), card) << distance;
    // Eight prizes take 45 degrees each, centred on their angle, so the border between 0 and 1 is
    // at 22.5. 796.5 is 76.5 after two turns, within 67.5 to 112.5, hence 2; 710 is 10 short of
    // two turns, hence 0.
    for (const auto& [angle, index] : {std::pair{22.0f, 0u}, {23.0f, 1u}, {796.5f, 2u}, {823.4f, 2u}, {710.0f, 0u}})
        EXPECT_EQ(Panel7DayReward::rotationToIndex(angle, 8), index) << angle;
}

TEST(RedGemDice, EveryThrowShowsTwoRealFacesThatAddUp)
{
    // Goes through the sums 2 to 12 twenty times each.
    for (int32_t round = 0; round < 220; ++round) {
        const int32_t steps = 2 + round % 11;
        const auto [first, second] = PanelRedGem::splitThrow(steps);
        // The sum alone is not enough: 5 and 7 add up to 12, but no die shows a 7.
        EXPECT_THAT((std::array{first, second}), Each(AllOf(Ge(1), Le(6))));
        EXPECT_EQ(first + second, steps);
    }
}

class EventModelsTest : public Test {
protected:
    EventModelsTest()
    {
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed TZ here, so local times do not depend on the machine.
        tzset();
        Clock::freeze(kStartOfTime);
    }

    RecordingHost host;
};

TEST_F(EventModelsTest, TheTickerKeepsTheLastSevenAndLeavesOutTheOwnWin)
{
    HandlerEventCenter tree;
    // The player is whoever the role says, which an earlier game in the process may have set.
    const auto own = static_cast<uint64_t>(HandlerRole::getInstance().getVornId());
    MsgPointTreeReward2 message;
    // Eight wins of 1 to 8 for seven places: the oldest, 1, drops out and 2 becomes the front.
    for (int32_t gems = 1; gems <= 8; ++gems)
        message.winners.push_back({own + 99, gems, "Other"});
    tree.onMsgPointTreeReward(message);
    message.kind = MsgPointTreeReward2::Kind::Add;
    // Had the player's own win been added, the last entry would be 50 and not 8.
    message.winners = {{own, 50, "Me"}};
    tree.onMsgPointTreeReward(message);

    ASSERT_THAT(tree.getWinners(), SizeIs(7));
    EXPECT_EQ(tree.getWinners().front().cashWon, 2);
    EXPECT_EQ(tree.getWinners().back().cashWon, 8);
}

TEST_F(EventModelsTest, AGroupIsReadyWhileItHasTimeAndEveryItem)
{
    HandlerCommonExchange exchange;
    MsgGatherConfig config;
    // Group 1 lasts 60 seconds and needs two of item 3. Group 2 needs one but has no time, so it
    // must not count even when the item is there.
    config.groups = {{1, 0, 1, 60, {}, {{3, 2}}}, {2, 0, 1, 0, {}, {{3, 1}}}};
    exchange.onMsgGatherConfig(config);

    struct Step {
        uint32_t add;
        int32_t count;
        int32_t ready;
    };
    // With add 0 the count is replaced, with 1 it is added: 1, then 1 + 1 = 2, back to 1, then 5.
    // Group 1 is ready at 2 and at 5.
    for (const auto [add, count, ready] : {Step{0, 1, 0}, Step{1, 1, 1}, Step{0, 1, 0}, Step{0, 5, 1}}) {
        MsgGatherItems items;
        items.add = add;
        items.items = {{3, count}};
        exchange.onMsgGatherItems(items);
        EXPECT_EQ(exchange.getCanCollectNum(), ready);
    }

    // A notice that comes too early changes nothing; the handler checks the clock itself.
    exchange.notifyGroupExpired(1);
    EXPECT_FALSE(exchange.isExpired(1));
    Clock::advance(60s);
    exchange.notifyGroupExpired(1);
    EXPECT_TRUE(exchange.isExpired(1));
}

TEST_F(EventModelsTest, TheExchangeAsksAtMostOnceInTenSeconds)
{
    HandlerCommonExchange exchange;
    constexpr size_t kFrameSize = 4;
    // Without a connection, what earlier tests in the process sent is still there.
    const size_t unsentBefore = IMsgMgr::getInstance().getUnsentBytes().size();
    // The waits add up: the requests come at 0, 9 and 11 seconds, and the one at 9 sends nothing.
    // Each query that goes out adds 4 bytes to the unsent ones.
    for (const auto& [wait, queries] : {std::pair{0s, 1u}, {9s, 1u}, {2s, 2u}}) {
        Clock::advance(wait);
        exchange.requestExchangeInfo();
        EXPECT_EQ(IMsgMgr::getInstance().getUnsentBytes().size() - unsentBefore, queries * kFrameSize);
    }
}

TEST_F(EventModelsTest, TheFullBagNotificationFollowsTheBag)
{
    NotificationMgr::getInstance().fromXml(R"(<notify><baseinfo nMaxNotify="3" nRestBegin="2200" nRestEnd="800"/>
        <activity id="0" bNotify="1" strTitle="Full" strmsg="Full"/></notify>)");
    // Empties the host's list as it reads it, so each call shows what was added since the last
    // one, in seconds.
    const auto delays = [](auto& notifications) {
        std::vector<int64_t> seconds;
        for (const auto& notification : std::exchange(notifications, {}))
            seconds.push_back(notification.delayMs / 1000);
        return seconds;
    };
    HandlerGoldWashing mine;
    MsgGoldWashingConfig config;
    config.machines.emplace_back().machineId = 1;
    mine.onMsgGoldWashingConfig(config);
    const auto work = [&](int32_t seconds) {
        mine.onMsgGoldWashingMachineState(MsgGoldWashingMachineState::of(1, MachineState::Working, seconds, 600));
        return delays(host.pushedNotifications);
    };

    EXPECT_THAT(work(4000), IsEmpty());
    // 4200 is seven times 600, beyond the 4000 seconds of the first report but within the 5000 of
    // this one.
    EXPECT_THAT(work(5000), ElementsAre(4200));

    MsgGoldWashingRewardInfo dug;
    dug.rewards = {{1, {RewardType::Coins, 0, 5}}};
    mine.onMsgGoldWashingRewardInfo(dug);
    EXPECT_EQ(mine.getFullBagCount(), 0);
    // With a reward already in the bag, the notification is due after a single 600.
    EXPECT_THAT(work(5000), ElementsAre(600));

    MsgGoldWashingRewardAck collected;
    collected.rewards = dug.rewards;
    mine.onMsgGoldWashingRewardAck(collected);
    // This list has not been read before, so the lone 600 also shows that no earlier step deleted
    // a notification. Collecting the reward brings back the 4200 without a new machine report.
    EXPECT_THAT(delays(host.deletedNotifications), ElementsAre(600));
    EXPECT_THAT(delays(host.pushedNotifications), ElementsAre(4200));
}

}  // namespace

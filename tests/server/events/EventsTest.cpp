/*
 * Checks the timed events: login reward, weekly wheel, tree, ruby board and shop, gathering and
 * gold washing. Each test patches the rules where it needs known sums, sends the client's requests
 * and moves the clock between them. Many requests are sent twice on purpose, since a reward must
 * not be paid again. Features are called directly only to fix a throw or hand out items.
 */
#include "protocol/LobbyMessages.h"
#include "server/events/Gathering.h"
#include "server/events/GemsTree.h"
#include "server/events/GoldWashing.h"
#include "server/events/RedGemAdventure.h"
#include "server/events/RubyShop.h"
#include "support/ServerTest.h"

using namespace testing;
using server::Reward;

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

using EventsTest = ServerTest;

TEST_F(EventsTest, TheLoginRewardIsPaidOnceIn24Hours)
{
    WireClient& client = logIn();
    const int32_t before = client.player().cash();
    // The waits add up: 24 hours less 60 seconds is still too early, and 60 more seconds make it
    // exactly 24 hours. The refused requests in between do not start the wait anew.
    for (const auto& [wait, result] : {std::pair{0.0, 0}, {0.0, 1}, {kDay - 60, 1}, {60.0, 0}}) {
        skipTime(wait);
        client.send(MsgLoginRewardReq{});
        EXPECT_EQ(client.take<MsgLoginRewardAck>().result, result) << wait;
    }
    EXPECT_EQ(client.player().cash(), before + 40);
}

TEST_F(EventsTest, TheWheelsWeekGoesRoundAndBeginsAgainAfterAMissedDay)
{
    WireClient& client = logIn();
    client.send(Msg7DayRewardSpinReq::of(uint8_t{1}));
    client.send(Msg7DayRewardSpinReq::of(uint8_t{1}));
    client.send(Msg7DayRewardScheduleReq{});
    EXPECT_THAT(client.takeAll<Msg7DayRewardSpinAck>(),
                ElementsAre(Field(&Msg7DayRewardSpinAck::result, 0), Field(&Msg7DayRewardSpinAck::result, 1)));
    EXPECT_NE(client.take<Msg7DayRewardScheduleAck>().result, 0);

    std::vector<int> days;
    // No spin is sent in this loop: a client that stays connected moves on with the days alone.
    // After day 7 comes day 1, and the last step of two days leaves one out, so day 2 falls back
    // to 1.
    for (const int daysLater : {1, 1, 1, 1, 1, 1, 1, 1, 2}) {
        skipTime(daysLater * kDay);
        days.push_back(client.takeAll<Msg7DayRewardInit>().back().currentDay);
    }
    EXPECT_THAT(days, ElementsAre(2, 3, 4, 5, 6, 7, 1, 2, 1));
}

TEST_F(EventsTest, TheTreeTellsOthersTheRealNameAndClosesWithItsSeason)
{
    WireClient& client = logIn();
    WireClient& other = logIn("other");
    const int32_t daysLeft = client.take<MsgPointTreeConfig>().daysLeft;
    // Only what the other client hears after this point should count.
    other.clear();
    client.send(MsgPointTreeReq::of("made up"));
    EXPECT_EQ(client.take<MsgPointTreeAck>().result, 0u);
    // The text that the client sent is not passed on; the others see the name that the server
    // holds.
    EXPECT_EQ(other.take<MsgPointTreeReward2>().winners.at(0).name, client.player().name());

    skipTime(daysLeft * kDay);
    EXPECT_EQ(client.take<MsgPointTreeConfig>().daysLeft, 0);
    const int32_t cash = client.player().cash();
    client.send(MsgPointTreeReq{});
    EXPECT_NE(client.take<MsgPointTreeAck>().result, 0u);
    EXPECT_EQ(client.player().cash(), cash);
}

TEST_F(EventsTest, RubiesAreNeitherCollectedNorSpentTwice)
{
    servers.options.rulesPatch = R"({"redGemAdventure": {"squares": [{"type": 5, "count": 10}]},
                                     "rubyShop": {"offers": [{"goods": {"type": 1, "count": 1}, "price": 15}]}})";
    WireClient& client = logIn();
    // Fixes the next throw, so that the sum is known: 4 with squares of 10 rubies gives 40. The
    // second end pays nothing more, and the go after it gets no answer.
    server().feature<server::RedGemAdventure>().throwNext(4);
    client.send(MsgRubyStartReq{});
    client.send(MsgRubyGoReq{});
    client.send(MsgRubyEndReq{});
    client.send(MsgRubyEndReq{});
    client.send(MsgRubyGoReq{});
    EXPECT_THAT(client.takeAll<MsgRubyGoAck>(), SizeIs(1));
    EXPECT_EQ(server::RubyShop::rubiesOf(client.player()), 40);

    client.send(MsgRubyShopQuery{});
    // Only the first purchase goes through: 40 - 15 = 25. The second could be paid but that offer
    // is already bought, and -1, 1 and 32 are no places in a list of one.
    for (const int32_t index : {0, 0, -1, 1, 32})
        client.send(MsgRubyShopBuy::of(index));
    EXPECT_EQ(server::RubyShop::rubiesOf(client.player()), 25);
    // Eight hours later the shop has forgotten what was bought.
    skipTime(8 * kHour);
    EXPECT_EQ(client.takeAll<MsgRubyShopInfo>().back().boughtMask, 0u);
}

TEST_F(EventsTest, AnExchangeNeedsItsItemsItsTimesAndItsSeason)
{
    servers.options.rulesPatch = R"({"gathering": {"groups": {"1": {"times": 1, "openHours": 13}}}})";
    WireClient& client = logIn();
    const auto exchange = [&] {
        client.send(MsgGatherRewardReq::of(1));
        return client.take<MsgGatherRewardAck>().result;
    };
    // Two of each item are enough for both successful exchanges below, so the refusals after the
    // first are not for want of items.
    server().feature<server::Gathering>().give(client.player(), 1, 2);
    EXPECT_EQ(exchange(), 2u);
    server().feature<server::Gathering>().give(client.player(), 2, 2);
    EXPECT_EQ(exchange(), 0u);
    EXPECT_EQ(exchange(), 3u);
    // The clock starts at noon and the group is open for the first 13 hours of a day. Two hours on
    // it is 14:00 and closed; twelve more make it 02:00 on the next day, when it is open and its
    // one time is available again.
    skipTime(2 * kHour);
    EXPECT_EQ(exchange(), 4u);
    skipTime(12 * kHour);
    EXPECT_EQ(exchange(), 0u);
}

TEST_F(EventsTest, AMachineDigsAndBreaksWhileItsOwnerIsAway)
{
    using Mode = MsgGoldWashingRepairReq::Mode;
    servers.options.rulesPatch = R"({"goldWashing": {"machines": {"1": {"finds": [{"type": 1, "count": 7}]}}}})";
    WireClient& client = logIn();
    // A repair without the parts changes nothing: the machine is still broken.
    client.send(MsgGoldWashingRepairReq::of(Mode::CollectGatherReward, 1));
    client.send(MsgGoldWashingRepairReq::of(Mode::Repair, 1));
    EXPECT_EQ(client.takeAll<MsgGoldWashingMachineState>().back().state, MachineState::Broken);

    for (const int32_t part : {1, 2, 3})
        client.send(MsgGoldWashingBuyPartReq::of(1, part));
    client.send(MsgGoldWashingRepairReq::of(Mode::CollectGatherReward, 1));
    client.send(MsgGoldWashingRepairReq::of(Mode::Repair, 1));
    // The owner is gone before the time passes, so the digging and the breakdown happen without a
    // client.
    client.hangUp();
    runFor(0.2);
    skipTime(400);
    skipTime(kDay);

    WireClient& back = logIn();
    runFor(0.2);
    // Two finds of 7 coins. Over a day has passed, yet there are no more, because the machine
    // stops when it breaks.
    EXPECT_THAT(back.take<MsgGoldWashingMachineBroken>().rewards, ElementsAre(Reward::coins(14).toWire()));
    // Read before the reward is asked for: the message above only names the coins, and just the
    // first of the two requests pays them.
    const int64_t coins = back.player().coins();
    back.send(MsgGoldWashingRewardReq::of(1));
    back.send(MsgGoldWashingRewardReq::of(1));
    EXPECT_EQ(back.player().coins(), coins + 14);
}

}  // namespace

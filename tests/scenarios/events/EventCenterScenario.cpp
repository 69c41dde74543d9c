/*
 * Plays the event centre's tab bar and its login reward, wheel and gems tree pages against a test
 * server that the scenarios can steer. The tests set the rules before the start, fix the next
 * outcome before the tap that asks for it, and then let messages and time pass in separate steps.
 * That separation shows the moment between the server's answer and the end of an animation, when
 * the top bar must not yet show the whole prize. Amounts are measured as differences from the cash
 * shown before the tap.
 */
#include "EventScenario.h"
#include "game/modules/game_events/gems_tree/PanelGemsCard.h"
#include "game/modules/game_events/gems_tree/PanelOneGemsMsg.h"
#include "protocol/LobbyMessages.h"
#include "server/economy/Membership.h"
#include "server/events/GemsTree.h"
#include "server/events/SevenDayWheel.h"

#include <numbers>

using namespace testing;

namespace {

class EventCenterScenario : public EventScenario {
protected:
    /// On its page: the cash shown more than before, while the login reward flies and once it has landed.
    std::pair<int64_t, int64_t> collectLoginReward()
    {
        const int64_t before = shownCash();
        player.tap("m_BtnCollect1");
        letMessagesArrive();
        // Read after the answer has come but before time is run on, so this is only what the top
        // bar adds at once. The second value is the whole gain: a 20 gem reward gives something
        // below 20 here and 20 at the end.
        const int64_t inFlight = shownCash() - before;
        waitForCashToSettle();
        return {inFlight, shownCash() - before};
    }
};

TEST_F(EventCenterScenario, TabsCloseUpCountWhatWaitsAndAreRemembered)
{
    startInLobby();
    const int waiting = std::stoi(player.reads("m_PicCountTipDailyRewards/m_LblCount"));
    openEventCenter();
    EXPECT_EQ(PanelEventCenter::getInstance().getMode(), EventMode::FIRST_RECHARGE);
    screenshot("events-first-gift");

    int badges = 0;
    for (const std::string& count : player.texts("m_PanelTab/m_LblCount"))
        badges += std::stoi(count);
    // The lobby button's number was read before the centre covered it, and the tabs' own badges
    // must add up to the same sum.
    EXPECT_EQ(badges, waiting);

    // The place is taken before the bar is scrolled, because it is compared later with the place
    // of the exchange tab.
    const float treePlace = player.waitForWindow(tabOf(EventMode::GEMS_TREE)).getPosition().x;
    tapTab(EventMode::GEMS_TREE);
    player.pressBack();
    player.waitForWindow("m_PanelRoomInfoList");
    openEventCenter();
    EXPECT_EQ(PanelEventCenter::getInstance().getMode(), EventMode::GEMS_TREE);

    player.tap("m_BtnReturn");
    // An empty tree configuration takes the tree's tab away. The remembered page is then gone, so
    // the centre opens on the first one again, and the exchange tab moves to the x position the
    // tree had.
    push(MsgPointTreeConfig{});
    openEventCenter();
    EXPECT_EQ(PanelEventCenter::getInstance().getMode(), EventMode::FIRST_RECHARGE);
    EXPECT_EQ(player.waitForWindow(tabOf(EventMode::EXCHANGE)).getPosition().x, treePlace);

    EXPECT_TRUE(player.seesWindow("m_PicRight"));
    player.drag("m_PanelTab", {-300, 0});
    player.waitForWindow("m_PicLeft");
    tapTab(EventMode::GOLD_WASHING);
    player.tap("m_LblHelp");
    player.waitToSee("1. Gather");
    screenshot("events-gold-washing-help");
    player.tap("m_PanelGoldWashingHelp/m_BtnBack");
    player.waitToSee("Copper Digger");
}

TEST_F(EventCenterScenario, TheLoginRewardFliesToTheTopBarAndThenCountsDown)
{
    startInLobby();
    openPage(EventMode::LOGIN_REWARD);
    screenshot("events-login-reward");

    const auto [inFlight, landed] = collectLoginReward();
    EXPECT_LT(inFlight, 20);
    EXPECT_EQ(landed, 20);
    // The text stops after the tens of seconds, so any time from 23:59:50 to 23:59:59 matches.
    player.waitToSee("23:59:5");
    player.waitToSee("Become a star to Collect more gems");
    EXPECT_FALSE(player.waitForWindow("m_BtnCollect1").isEnable());
    screenshot("events-login-reward-collected");

    // A collection part that has grown is announced once.
    push(MsgLoginRewardInfo::of(25, 20, 20, 5, 60));
    // Leaving the page and coming back opens it twice. The first visit starts at 0 and has reached
    // 5 after the run of 1.5 seconds; the second must show 5 from the start.
    for (const char* shownFirst : {"0", "5"}) {
        tapTab(EventMode::SEVEN_DAYS);
        tapTab(EventMode::LOGIN_REWARD);
        EXPECT_EQ(player.reads("m_LblCollectionReward"), shownFirst);
        runFor(1.5);
        EXPECT_EQ(player.reads("m_LblCollectionReward"), "5");
    }
}

TEST_F(EventCenterScenario, AStarMembersLoginRewardFliesItsNormalPartAndShowsTheRestAtOnce)
{
    setRules(R"({"loginReward": {"cash": 20, "starCash": 7}})");
    startInLobby();
    server().feature<server::Membership>().extend(server().player(), 24);
    openPage(EventMode::LOGIN_REWARD);
    // The star part of 7 is on the top bar at once, and the normal 20 joins it on landing, which
    // makes 27.
    EXPECT_EQ(collectLoginReward(), (std::pair<int64_t, int64_t>{7, 27}));
}

TEST_F(EventCenterScenario, TheWheelPaysOnceAndOnlyWhenItHasStopped)
{
    setRules(R"({"sevenDayWheel": {"spinsPerSpecial": 1, "specials": [{"type": 1, "count": 3000}]}})");
    startInLobby();
    openPage(EventMode::SEVEN_DAYS);
    screenshot("events-wheel");
    const int64_t before = shownCash();

    // The stop is fixed before the tap, since the server decides the result when the spin request
    // arrives.
    server().feature<server::SevenDayWheel>().stopNextOn(2);
    player.tap("m_PanelNumber/m_BtnSpin");
    letMessagesArrive();
    runFor(2);
    // After two seconds the wheel is still turning, so the prize must not show, although the
    // server has already answered.
    EXPECT_EQ(shownCash(), before);
    player.waitToSee("+ 5", 0.7);
    // The rotation is in radians and runs negative. The expected 810 degrees are two full turns of
    // 360 and another 90.
    const float degrees = -player.waitForWindow("m_PicWheel").getRotation() * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(degrees, 810, 13.5);
    EXPECT_EQ(shownCash(), before + 5);
    EXPECT_TRUE(player.seesWindow("m_PanelNumber/m_BtnStar"));
    screenshot("events-wheel-won");

    player.tap("m_BtnSpecialReward");
    player.waitToSee("3000");
    EXPECT_EQ(player.reads("m_PanelSpecialReward/m_LblPercent"), "0%");

    // A member's extra spins arrive at once, and a wheel with no values still pays.
    server().feature<server::Membership>().extend(server().player(), 24);
    player.waitToSee("X2");
    // A copy of the last wheel message keeps all its other fields valid, so the missing values are
    // the one thing that differs.
    Msg7DayRewardInit bare = server().sent<Msg7DayRewardInit>().back();
    bare.wheelValues.clear();
    push(bare);
    runFor(1.3);
    for (int spin = 0; spin < 2; ++spin) {
        player.tap("m_PanelNumber/m_BtnSpin");
        letMessagesArrive();
        runFor(1.5);
    }
    EXPECT_EQ(shownCash(), server().player().cash());
    // One spin before the membership and two after it make three answers.
    EXPECT_THAT(server().sent<Msg7DayRewardSpinAck>(), SizeIs(3));
    EXPECT_THAT(player.reads("m_LblCountDownTime"), StartsWith("11:59:"));
    screenshot("events-wheel-count-down");
}

TEST_F(EventCenterScenario, TheTreesLightStopsOnTheServersCard)
{
    startInLobby();
    openPage(EventMode::GEMS_TREE);
    const int64_t before = shownCash();

    // The server counts cards from zero while the windows count from one, so card 8 lights up
    // m_PanelGem9.
    server().feature<server::GemsTree>().stopNextOn(8);
    player.tap("m_Panel4/m_BtnSpin");
    letMessagesArrive();
    runFor(3.5);
    // The price of 10 is gone while the prize of 50 is still held back. Once it has landed the
    // balance is 40 above the start.
    EXPECT_EQ(shownCash(), before - 10);
    waitFor("the player's line", [&] { return player.windows<PanelOneGemsMsg>().size() == 6; }, 0.7);
    EXPECT_THAT(player.texts("m_LblMessage").back(), HasSubstr(" won 50"));
    EXPECT_EQ(player.waitForWindow("m_PanelGem9/m_PicLight").getAlpha(), 1);
    runFor(0.1);
    screenshot("events-gems-tree");
    waitForCashToSettle();
    EXPECT_EQ(shownCash(), before + 40);

    MsgPointTreeReward2 news;
    news.kind = MsgPointTreeReward2::Kind::Add;
    news.winners.assign(3, {77, 5, "<b>&Co"});
    push(news);
    // Three winners arrive in one message, but just one line has been added so far, from 6 to 7.
    EXPECT_THAT(player.windows<PanelOneGemsMsg>(), SizeIs(7));
    // A player's name may contain markup characters, which must appear as text and not be read as
    // tags.
    EXPECT_THAT(player.texts("m_LblMessage").back(), HasSubstr("&lt;b&gt;&amp;Co won 5"));

    // A card that the tree does not have still pays.
    runFor(2);
    push(MsgPointTreeAck::of(0u, 11, 7));
    // The 40 from the first spin and the 7 pushed here make 47.
    waitFor("the prize", [&] { return shownCash() == before + 47; }, 6);
}

}  // namespace

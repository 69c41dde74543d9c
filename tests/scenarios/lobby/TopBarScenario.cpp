/*
 * Checks the lobby's top bar and the side icons against messages that are pushed from the server
 * side. Most scenarios enter the lobby, push a state, and read labels, windows or textures back,
 * often before and after a second push. Others let time pass, by running frames or by skipping
 * ahead, to watch a countdown, icons that take turns and animations. The photo scenario uses
 * pictures of its own outside the screen, and the news scenario needs two runs to show that read
 * items stay read.
 */
#include "game/custom_controls/PictureCountTip.h"
#include "game/custom_controls/UserImage.h"
#include "game/modules/lobby/HandlerNews.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/head_image/SystemHeadIcon.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerRole.h"
#include "game/utils/PieceInfoID.h"
#include "protocol/LobbyMessages.h"
#include "protocol/LocalMessages.h"
#include "protocol/PlayerMessages.h"
#include "support/Scenario.h"
#include "ui/resources/UiResMgr.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/ProgressBarH.h"

#include <functional>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class TopBarScenario : public Scenario {
protected:
    // Casting to a reference throws if the window is of another type, so a changed layout fails
    // the test at once.
    UserImage& ownHead() { return dynamic_cast<UserImage&>(player.waitForWindow("m_PicHeadBg/m_PicHead")); }

    /// In the open picker.
    std::vector<int32_t> markedHeads()
    {
        std::vector<int32_t> marked;
        for (const SystemHeadIcon* cell : player.windows<SystemHeadIcon>()) {
            if (cell->findChildById("m_PicSelect")->isVisible())
                marked.push_back(cell->getSystemHeadId());
        }
        return marked;
    }

    // Joins the ids of all visible reward icons. With two showing at once the result equals no
    // single id, so a comparison with one id also proves that the others are hidden. Empty when
    // none shows.
    std::string rewardIcon()
    {
        std::string shown;
        for (const char* id : {"m_BtnDailyBonus", "m_BtnLoginReward", "m_BtnFristRecharge"})
            shown += player.seesWindow(std::string("m_PanelLeftBar/") + id) ? id : "";
        return shown;
    }
};

TEST_F(TopBarScenario, AChosenHeadShowsOnlyOnceTheServerAgrees)
{
    startInLobby();
    // Gives the player a known head to start from. With the next request ignored, the choice below
    // stays unconfirmed until the test pushes the answer.
    push(MsgIconUpdateAck::of(2));
    server().ignoreNext<MsgIconUpdateReq>();
    player.tap("m_BtnRoleInfo");
    screenshot("head-picker");
    player.tap(*player.windows<SystemHeadIcon>().at(8));
    // The cells are in the order of their ids, which start at 1, so the ninth cell at index 8 asks
    // for head 9.
    EXPECT_EQ(waitForRequest<MsgIconUpdateReq>().headId, 9);
    EXPECT_FALSE(player.seesWindow("m_PanelSelHeadIcon"));

    player.tap("m_BtnRoleInfo");
    // The server has not answered yet, so both the mark and the player's own picture must still
    // show head 2.
    EXPECT_THAT(markedHeads(), ElementsAre(2));
    EXPECT_EQ(ownHead().getPieceInfo()->getId(), "head2");
    // Arrives while the picker is open, and the mark has to move without reopening it.
    push(MsgIconUpdateAck::of(9));
    EXPECT_THAT(markedHeads(), ElementsAre(9));
    EXPECT_EQ(ownHead().getPieceInfo()->getId(), "head9");

    // Its own button closes it for good; a tap on anything else also gets through.
    player.tap(player.waitForWindow("m_BtnRoleInfo"));
    EXPECT_FALSE(player.seesWindow("m_PanelSelHeadIcon"));
    player.tap("m_BtnRoleInfo");
    player.tap(player.waitForWindow("m_TabBtn4"));
    EXPECT_FALSE(player.seesWindow("m_PanelSelHeadIcon"));
    EXPECT_EQ(PanelLobby::getInstance().getSelectedTab(), PanelBottomTabBar::TAB_BOOST_AND_COLLECTION);
}

TEST_F(TopBarScenario, APhotoIsFetchedOnceForAllItsPicturesAndABadOneGivesTheDefaultHead)
{
    startInLobby();
    const std::string photos = server().world().endpoints().httpBase() + "/photos/";
    server().answerUrl("garbage.png", 200, "no picture");
    UserImage first, second, missing, garbage;
    first.setRemotePieceId("vorn/5.png", photos + "portrait.png");
    missing.setRemotePieceId("vorn/6.png", photos + "missing.png");
    garbage.setRemotePieceId("vorn/7.png", photos + "garbage.png");
    second.setRemotePieceId("vorn/5.png", photos + "portrait.png");
    // A picture without an address holds no use of the photo, and must not give one up.
    UserImage().setRemotePieceId("vorn/5.png", "");
    // Drops one use of the photo before it is awaited. The second picture still needs it, so the
    // download must neither be cancelled nor its result thrown away.
    first.setSystemHeadId(1);

    const auto textureOf = [](const UserImage& image) { return image.getPieceInfo()->getTexture(); };
    waitFor("the photos", [&] { return textureOf(second) && textureOf(missing) && textureOf(garbage); });
    engine::Texture* defaultHead = UiResMgr::getInstance().findPieceInfo(PieceInfoID::DEFAULT_PIC_ID)->getTexture();
    EXPECT_NE(textureOf(second), defaultHead);
    // A photo that does not exist and one whose bytes are no picture both end in the default head,
    // so a picture is not left blank.
    EXPECT_EQ(textureOf(missing), defaultHead);
    EXPECT_EQ(textureOf(garbage), defaultHead);
    std::vector<std::string> fetched;
    for (const auto& request : server().requests("/photos/"))
        fetched.push_back(request.path);
    // Two pictures share the portrait, yet it is requested once. The order is checked as well:
    // garbage.png is fetched ahead of missing.png although it was set later.
    EXPECT_THAT(fetched, ElementsAre("/photos/portrait.png", "/photos/garbage.png", "/photos/missing.png"));

    // The weak reference does not keep the photo alive. The second picture is its last user by
    // now, so giving it a system head must release the photo.
    const WeakRef<PieceInfo> photo = second.getPieceInfo();
    second.setSystemHeadId(1);
    EXPECT_FALSE(photo);
}

TEST_F(TopBarScenario, MoneyInFlightIsLeftOutAndTheLoginRewardCountsDownThroughASleep)
{
    setRules(R"({"accounts": {"veteran": {"coins": 1234567}}})");
    startInLobby();
    EXPECT_EQ(player.reads("m_LblCoin"), "1,234,567");
    // The amount in flight is subtracted from the balance: 1,234,567 - 567 = 1,234,000. The label
    // is redrawn by the notification that follows.
    HandlerRole::getInstance().setAddCoinsForDisplay(567, false);
    HandlerRole::getInstance().notifyCoinsUpdate();
    EXPECT_EQ(player.reads("m_LblCoin"), "1,234,000");

    push(MsgLoginRewardInfo::of(0, 5, 0, 0, 0));
    EXPECT_FALSE(player.seesWindow("m_PanelCashHint"));
    const int waiting = std::stoi(player.reads("m_PicCountTipDailyRewards/m_LblCount"));
    // The last value is the number of seconds already passed of a day of 86400. What remains is
    // 3725 = 3600 + 2 * 60 + 5, shown as 01:02:05.
    push(MsgLoginRewardInfo::of(0, 5, 0, 0, 86400 - 3725));
    EXPECT_EQ(player.reads("m_LblLoginRewardTime"), "01:02:05");
    screenshot("lobby-reward-countdown");
    // Leaves about three seconds of the 3725, so the end of the countdown is watched as it runs.
    // The text awaited next omits the last digit, because which second is caught depends on
    // timing.
    skipTime(3722);
    player.waitToSee("00:00:0", 2);
    waitFor("the reward", [&] { return !player.seesWindow("m_PanelCashHint"); }, 4);
    EXPECT_EQ(std::stoi(player.reads("m_PicCountTipDailyRewards/m_LblCount")), waiting);
}

TEST_F(TopBarScenario, TheExperienceBarShowsTheFractionAlsoOfValuesBeyondThirtyTwoBits)
{
    startInLobby();
    const int32_t level = HandlerRole::getInstance().getLevel();
    const auto& bar = dynamic_cast<const ProgressBarH&>(player.waitForWindow("m_PanelRoleInfo/m_ExpProgressBar"));
    // The second row exceeds a signed 32-bit integer, the third an unsigned one as well. Cut to 32
    // bits, 6,000,000,000 would become 1,705,032,704 and the bar would show about 0.88 instead of
    // 0.25.
    const std::tuple<int64_t, int64_t, float> rows[] = {
        {30, 100, 0.3f}, {3'000'000'000, 4'000'000'000, 0.75f}, {1'500'000'000, 6'000'000'000, 0.25f}};
    for (const auto& [exp, maxExp, fraction] : rows) {
        push(MsgNotifyPlayerLevelup::of(level, exp, maxExp, 0));
        EXPECT_NEAR(bar.getProgressPercent(), fraction, 1e-3) << exp;
    }
    EXPECT_EQ(player.reads("m_LblExp"), "1500000000 / 6000000000");
}

TEST_F(TopBarScenario, TheBarDrawnFromWhatItKeptLooksAsDrawnAfreshThroughItsChanges)
{
    startInLobby();
    const int32_t level = HandlerRole::getInstance().getLevel();
    const std::string photos = server().world().endpoints().httpBase() + "/photos/";
    // The changes build on each other in this order. The experience first moves to 60 of 100, and
    // the next entry then takes the bar down to 30 of 200, or 0.15.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"at rest", [] {}},
        {"the coins pop", [] { HandlerRole::getInstance().notifyCoinsCrinkle(true, true); }},
        {"the experience glides", [&] { push(MsgNotifyPlayerLevelup::of(level, 60, 100, 0)); }},
        {"a new level fills the bar up, empties it and fills it again",
         [&] { push(MsgNotifyPlayerLevelup::of(level, 30, 200, 0)); }},
        {"a photo comes", [&] { ownHead().setRemotePieceId("vorn/5.png", photos + "portrait.png"); }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        apply();
        // The times add up, so each change is looked at 0.1, 0.4, 1.4 and 3.4 seconds after it
        // began, both during its animation and once it has settled.
        for (const double seconds : {0.1, 0.3, 1.0, 2.0}) {
            runFor(seconds);
            EXPECT_TRUE(host().drawsAsAfresh()) << "after " << seconds << " s more";
        }
    }
}

TEST_F(TopBarScenario, WaitingRewardsTakeTurnsUnlessAFlightHoldsOne)
{
    startInLobby();
    push(MsgLoginRewardInfo::of(0, 5, 0, 0, 0));
    Msg7DayRewardInit wheel;
    wheel.spinsLeft = 1;
    push(wheel);
    EXPECT_EQ(rewardIcon(), "m_BtnDailyBonus");
    for (const char* next : {"m_BtnLoginReward", "m_BtnFristRecharge"}) {
        host().frame(10);
        waitFor(next, [&] { return rewardIcon() == next; }, 3);
    }

    const auto stay = PanelLobby::getInstance().getQuickBar().getStayInLoginIconATL();
    // The owner is declared before the handle and so outlives it, as locals are destroyed in
    // reverse order.
    IEventDispatcher owner;
    stay->then(atl::timed(&owner, 1));
    TimeLineHandle flight(&owner);
    flight.run(stay);
    // The same message brought up m_BtnDailyBonus at the start of the test. Now the running
    // timeline holds m_BtnLoginReward in place, and the change may come only once the timeline has
    // ended.
    push(wheel);
    EXPECT_EQ(rewardIcon(), "m_BtnLoginReward");
    waitFor("the end of the flight", [&] { return rewardIcon() == "m_BtnDailyBonus"; }, 2);
}

TEST_F(TopBarScenario, NewsCountOnTheBadgeUntilThePageIsOpenedAndStayReadAfterARestart)
{
    // Used in the earlier run and again after the restart, which relies on the instance staying in
    // place between the two.
    HandlerNews& news = HandlerNews::getInstance();
    // The badge counts news and unread activities together, so the activities are taken off to
    // leave the news alone.
    const auto badge = [] {
        const IWindow& funcs = *screen::find("m_PanelFuncs").at(0);
        return funcs.findChildAs<PictureCountTip>("m_PicCountTipEventCenter")->getCount() -
               HandlerMise::getInstance().getNumUnreadActivities();
    };
    inEarlierRun([&] {
        server().answerUrl("/event/", 200, R"({"count": 2, "list": "7,8"})");
        startInLobby();
        waitFor("the news", [&] { return badge() == 2; });
        EXPECT_FALSE(news.queryNewsInfo());
        news.openNewsPage();
        EXPECT_THAT(host().sent<MsgShowView>(), SizeIs(1));
        EXPECT_EQ(badge(), 0);
    });

    server().answerUrl("/event/", 200, R"({"count": 3, "list": "9,8,6"})");
    startInLobby();
    // The list has three items, but 8 was read in the earlier run. That leaves 9 and 6, in the
    // order of the list.
    waitFor("the news", [&] { return badge() == 2; });
    EXPECT_THAT(news.getUnReadNewsIds(), ElementsAre("9", "6"));
}

}  // namespace

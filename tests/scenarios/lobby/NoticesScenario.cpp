/*
 * Sends the game notices from its server and its host, at awkward moments or more than once, and
 * checks what the player is told and what the game sends back. Most tests put the data in the
 * server's rules first, start the game and then push a message or call the handler directly. The
 * last test follows requests for other players' names, with a small listener that notes the
 * answers in the order they come.
 */
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerOtherUserInfo.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "support/Scenario.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class NoticesScenario : public Scenario {
protected:
    HandlerMise& mise = HandlerMise::getInstance();
};

TEST_F(NoticesScenario, WhatComesWhileLoadingWaitsForTheLobbyOrIsIgnored)
{
    // Starts the game without waiting for the lobby, so that both messages arrive during loading.
    launch();
    host().send(MsgInGameNavigate::of(100, 0));
    waitForRequest<MsgClientLoginToG>(20);
    // 3600 seconds are told as 60 minutes, and not before the lobby is there.
    push(MsgPayBackNote::of(MsgPayBackNote::Kind::StarTime, 3600, 0));
    EXPECT_FALSE(player.seesDialog());

    player.waitToSee("Your STAR Membership is extended by 60 mins!");
    EXPECT_EQ(player.scene(), SCENE_IDS::LOBBY);
    runFor(0.5);
    screenshot("payback-star-time");
    player.tapText("OK");
    push(MsgPayBackNote::of(MsgPayBackNote::Kind::Coins, 12000, 0));
    player.waitToSee("You got 12,000 Coins!");
}

TEST_F(NoticesScenario, AFrozenAccountCanOnlyQuit)
{
    startInLobby();
    push(MsgAccountFreeze{});
    player.waitToSee("VORN ID: " + std::to_string(server().player().id()));
    runFor(0.5);
    screenshot("account-locked");
    // The back key must neither quit nor get past this dialog; its button is tapped afterwards and
    // still has to be there.
    player.pressBack();
    runFor(1);
    EXPECT_FALSE(host().hasQuit);

    player.tap("m_BtnOk");
    waitFor("the game to end", [&] { return host().hasQuit; });
}

TEST_F(NoticesScenario, TheHostCanRestartTheGameWithoutANewSignIn)
{
    startInLobby();
    host().send(MsgResetGame::of(MsgResetGame::kDisconnect | MsgResetGame::kRestart));
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);
    // The second login uses the account from the first start, so the guest service is asked just
    // once.
    EXPECT_THAT(server().received<MsgClientLoginToG>(), SizeIs(2));
    EXPECT_THAT(server().requests("/public/guest"), SizeIs(1));
}

TEST_F(NoticesScenario, ActivitiesGetTheirDetailsAndStayReadOnceRead)
{
    // Id 4 comes twice in the rules and twice in the details, where the first entry, "Eggs", has
    // to win. Id 5 has no details and so yields no info.
    setRules(R"({"notices": {"activities": [{"id": 4}, {"id": 4}, {"id": 5}]}})");
    server().answerUrl("activity.xml", 200, R"(<a><info id="4" title="Eggs"/><info id="4" title="Second"/></a>)");
    startInLobby();
    ASSERT_TRUE(mise.getActivityInfo(4));
    EXPECT_EQ(mise.getActivityInfo(4)->titleContent, "Eggs");
    EXPECT_FALSE(mise.getActivityInfo(5));

    // Marking twice must store "4", not "4,4".
    mise.markUnReadActivityAsRead(4);
    mise.markUnReadActivityAsRead(4);
    EXPECT_EQ(GameSettingMgr::getInstance().getString(GAME_SETTING::READ_ACTIVITY_IDS), "4");
    // Replays the server's own list: activity 4 stays read although it is announced again.
    push(server().sent<MsgActivityPopupAck>().at(0));
    EXPECT_FALSE(mise.isUnreadActivity(4));
    EXPECT_TRUE(mise.isUnreadActivity(5));
}

TEST_F(NoticesScenario, TheServersDateChoosesTheAdvertisementAndStampsSupportMail)
{
    // The server's clock will say 04:05:06. The first entry ended a second earlier, while the
    // second ends in that very second and still counts.
    setRules(R"({"webServices": {"bulletins": [
        {"title": "Over", "start_time": "2025-01-01 00:00:00", "end_time": "2030-02-03 04:05:05"},
        {"title": "Last second", "start_time": "2030-01-01 00:00:00", "end_time": "2030-02-03 04:05:06"}]}})");
    startInLobby();
    push(MsgServerTime::of(2030, 2, 3, 4, 5, 6, MsgServerTime::Kind::ConnectionIssue));

    ASSERT_TRUE(mise.getPopUpAdsInfo());
    EXPECT_EQ(mise.getPopUpAdsInfo()->title, "Last second");
    const auto mails = host().sent<MsgSendEmail>();
    ASSERT_THAT(mails, SizeIs(1));
    EXPECT_EQ(std::tuple(mails[0].address, mails[0].subject, mails[0].year),
              std::tuple("mailto:help@lottaroo.example", "Connection Issue", 2030u));
}

TEST_F(NoticesScenario, OnlyAFlaggedCommandThatIsNotTheClientsReachesTheServer)
{
    startInLobby();
    // "@" has no command, "give" has no flag and "@texcache" is handled by the client. The valid
    // one comes last and arrives without its "@", so anything sent wrongly before it would be
    // counted too.
    for (const char* text : {"@", "give", "@texcache", "@give 5"})
        mise.requestGmCmd(text);
    EXPECT_EQ(waitForRequest<MsgGMCmd>().command, "give 5");
    EXPECT_THAT(server().received<MsgGMCmd>(), SizeIs(1));
}

struct NameReader : IEventDispatcher {
    void ask(int64_t id) { HandlerOtherUserInfo::getInstance().getUserInfoFromVornId(id, this, &NameReader::onAnswer); }
    void onAnswer(const HandlerOtherUserInfoEvent& event)
    {
        // The handler must have stored the user before it tells listeners, since the result is
        // used unchecked.
        names.push_back(HandlerOtherUserInfo::getInstance().getOtherUserInfo(event.vornId)->name);
    }

    std::vector<std::string> names;
};

TEST_F(NoticesScenario, OtherPlayersAreFetchedTwoAtATimeLatestFirstAndOnce)
{
    setRules(R"({"bots": [{"id": 1, "name": "Ann"}, {"id": 2, "name": "Bob"}, {"id": 3, "name": "Cy"}]})");
    startInLobby();
    server().forgetTraffic();
    NameReader reader;
    auto gone = std::make_unique<NameReader>();
    // Players 1 and 2 are fetched at once; of those waiting the latest goes first, so 5 and 4
    // follow and 3 is last. The second question about 1 brings neither another request nor another
    // answer.
    for (const int64_t id : {1, 2, 3, 4, 5, 1})
        reader.ask(id);
    // This listener is destroyed before its answer comes, so the handler must drop it and not call
    // into freed memory.
    gone->ask(2);
    gone.reset();

    waitFor("five names", [&] { return reader.names.size() == 5; });
    // The two requests of a pair run together and may finish in either order.
    EXPECT_THAT(std::span(reader.names).first(2), testing::UnorderedElementsAre("Ann", "Bob"));
    EXPECT_THAT(std::span(reader.names).subspan(2, 2), testing::UnorderedElementsAre("Guest 5", "Guest 4"));
    // Player 3 is known by now, so the answer comes within the call and the requests stay at five.
    reader.ask(3);
    EXPECT_THAT(std::span(reader.names).subspan(4), ElementsAre("Cy", "Cy"));
    EXPECT_THAT(server().requests("getUserInfoById"), SizeIs(5));
}

}  // namespace

/*
 * Breaks the connection in various ways and checks whether the game resumes its session, starts
 * over or quits. A payment made while the line is down serves as proof: the game has caught up
 * once its balance equals the server's. A resumed session shows in a reconnect request and no
 * second login, a fresh one in the loading scene. Time is skipped or played frame by frame to
 * reach the limits after which either side gives up.
 */
#include "base/Md5.h"
#include "game/modules/role/HandlerRole.h"
#include "game/utils/CoinsUtil.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "protocol/RoundMessages.h"
#include "server/net/Session.h"
#include "support/Scenario.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ReconnectScenario : public Scenario {
protected:
    /// Cuts the line, and pays the player while it is down.
    void cutAndPay()
    {
        // Cut first, or the payment could still reach the game over the old line.
        server().cut();
        server().player().pay(server::Reward::coins(4321));
    }

    /// The game comes back from the background once `giveUp` has made the server end its session.
    void comeBackToAGivenUpSession(const std::function<void()>& giveUp)
    {
        startInLobby();
        host().enterBackground();
        cutAndPay();
        giveUp();
        // Lets the server notice that its session is over before that is asserted and the game
        // returns.
        servers.poll();
        ASSERT_FALSE(server().player().isOnline());
        // From here on the log holds just the return, so the check for guest requests is not upset
        // by the first sign-in.
        server().forgetTraffic();
        host().enterForeground();

        player.waitForScene(SCENE_IDS::LOADING);
        player.waitForScene(SCENE_IDS::LOBBY);
        waitForTheMissedPayment();
        EXPECT_THAT(server().requests("/public/guest"), IsEmpty());
    }

    void waitForTheMissedPayment()
    {
        // Compares with the server's balance rather than a fixed sum, so it holds however often
        // the player was paid.
        waitFor("the missed balance",
                [&] { return HandlerRole::getInstance().getCoins() == server().player().coins(); });
        EXPECT_EQ(player.reads("m_PanelTopRoleInfo/m_LblCoin"),
                  CoinsUtil::format9DigitsCoinsStr(server().player().coins()));
    }
};

TEST_F(ReconnectScenario, RefreshResumesTheSessionAndBringsWhatWasMissed)
{
    startInLobby();
    waitForRequest<MsgPing>();
    // The list of frames taken next must be complete, because its size and last entry are compared
    // with what the game says it received.
    letMessagesArrive();
    auto sent = server().frames();
    std::erase_if(sent, [](const auto& frame) { return frame.fromClient; });

    cutAndPay();
    player.waitToSee("Game Updated");
    runFor(0.5);
    screenshot("connection-lost");
    player.tapText("Refresh");

    const auto resumption = waitForRequest<MsgClientReConnect>();
    EXPECT_EQ(resumption.receivedCount, sent.size() - 2);  // The two answers to the login do not count.
    // Count, digest and id of the last frame together say where the game stopped listening.
    EXPECT_EQ(resumption.lastDigest, Md5::of(sent.back().bytes));
    EXPECT_EQ(resumption.lastMsgId, sent.back().id);
    waitForTheMissedPayment();
    EXPECT_EQ(player.scene(), SCENE_IDS::LOBBY);
    // Still the one from the start: the session went on and no new login took place.
    EXPECT_THAT(server().sent<MsgInitPlayerInfo>(), SizeIs(1));
}

TEST_F(ReconnectScenario, ComingBackFromTheBackgroundResumesWithoutAskingEachTime)
{
    startInLobby();
    // Twice, because a resumed session must itself be resumable.
    for (int absence = 0; absence < 2; ++absence) {
        host().enterBackground();
        cutAndPay();
        // A minute away is well within what the server allows; an hour, in the next test, is not.
        skipTime(60);
        host().enterForeground();

        waitForTheMissedPayment();
        EXPECT_FALSE(player.sees("Game Updated"));
    }
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(2));
}

TEST_F(ReconnectScenario, ASessionThatTheServerHasGivenUpStartsAfresh)
{
    comeBackToAGivenUpSession([&] { skipTime(3600); });
}

TEST_F(ReconnectScenario, ASessionThatMissedTooMuchStartsAfresh)
{
    comeBackToAGivenUpSession([&] {
        const MsgTalk line = MsgTalk::of(0, 0, "chatter", std::string(2000, 'x'));
        // Adds up whole encoded frames and goes on while the sum is at or below the limit, so the
        // server ends up with more missed data than it keeps.
        for (size_t missed = 0; missed <= server::Session::kMaxKeptBytes; missed += encodeFrame(line).size())
            server().push(line);
    });
}

TEST_F(ReconnectScenario, WithTheServerGoneRefreshRunsTheStartUpAgainAndClosingQuits)
{
    startInLobby();
    server().goDown();
    player.tapText("Refresh");

    player.waitForScene(SCENE_IDS::LOADING);
    // The start-up fails as well and asks again; closing that question quits the game.
    player.waitToSee("Game Updated", 20);
    player.tap("m_BtnClose");
    waitFor("the game to end", [&] { return host().hasQuit; });
}

TEST_F(ReconnectScenario, ARefusalThatComesUnaskedOffersARefresh)
{
    startInLobby();
    MsgGameServerLoginResp refusal;
    refusal.result = 3;
    push(refusal);

    player.tapText("Refresh");
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);
}

TEST_F(ReconnectScenario, APurchaseToldWhileTheRefreshIsAskedGivesTheQuestionBack)
{
    startInLobby();
    MsgGameServerLoginResp refusal;
    refusal.result = 3;
    push(refusal);
    player.waitToSee("Game Updated");

    // The purchase message takes the place of the open question, which has to return once the
    // message is confirmed.
    host().send(MsgBillingResponse::of(0, ""));
    player.waitToSee("Congratulation!");
    player.tap("m_BtnOk");
    player.waitToSee("Game Updated");
    player.tapText("Refresh");
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);

    host().send(MsgBillingResponse::of(0, ""));
    player.waitToSee("Congratulation!");
    player.tap("m_BtnOk");
    runFor(1);
    EXPECT_FALSE(player.sees("Game Updated")) << "answered once";
}

TEST_F(ReconnectScenario, AGameServerThatNobodyAskedForIsNotVisited)
{
    startInLobby();
    MsgLoginServerValidate elsewhere;
    // The game must stay with the server it has: no lost connection, no change of scene.
    elsewhere.gameServerHost = "0.0.0.0";
    push(elsewhere);

    runFor(2);
    EXPECT_FALSE(player.sees("Game Updated"));
    EXPECT_EQ(player.scene(), SCENE_IDS::LOBBY);
}

TEST_F(ReconnectScenario, AServerThatFallsSilentHasHungUpButTimeAsleepDoesNotCount)
{
    const auto passSeconds = [&](int seconds) {
        // Each frame lasts slightly over a second, so 40 of them make 40.4 seconds.
        for (int second = 0; second < seconds; ++second)
            host().frame(1.01);
    };
    startInLobby();
    // Longer than the silence that is fatal below, but harmless while the server still answers.
    passSeconds(40);
    server().stall();
    // One frame of ten minutes is what a sleeping device looks like, and it must not count as
    // silence.
    host().frame(600);
    // About 20 seconds of silence are borne, and the next 10 bring it to some 30, where the game
    // gives up.
    passSeconds(20);
    EXPECT_FALSE(player.sees("Game Updated"));
    passSeconds(10);
    EXPECT_TRUE(player.sees("Game Updated"));

    // Nor does it answer the resumption, at first.
    server().stall(false);
    server().ignoreNext<MsgClientReConnect>();
    player.tapText("Refresh");
    waitForRequest<MsgClientReConnect>();
    // An unanswered resumption ends the same way, but leads to a fresh start without another
    // question.
    passSeconds(30);
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);
}

TEST_F(ReconnectScenario, QuittingEndsTheSessionAtOnce)
{
    startInLobby();
    host().shutDown();
    // The server has to read the farewell message before it can be checked.
    servers.poll();
    EXPECT_THAT(server().received<MsgDownline>(), SizeIs(1));
    EXPECT_FALSE(server().player().isOnline());
}

}  // namespace

/*
 * Takes the game from launch to the lobby along its different ways of signing in, and breaks each
 * stage on the way: the account service, the login server and the game server. Faults are planted
 * on the test server before the step that meets them, and the scenario then follows the box that
 * the player gets and the way on from it. Runs that are ended and started again show what the
 * device keeps between sessions. Several scenarios also gather all stored and logged text to prove
 * that tokens and passwords are not in it.
 */
#include "android/Bridge.h"
#include "base/Base64.h"
#include "base/Constants.h"
#include "base/FileUtil.h"
#include "base/Format.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerPlatformLogin.h"
#include "game/modules/role/HandlerRole.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "server/features/Levels.h"
#include "support/Scenario.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr const char* kGuestSignIn = "/guest_user_login_vorn";

class SignInScenario : public Scenario {
protected:
    static const AccountMgr::ACCOUNT_INFO_tag& account() { return AccountMgr::getInstance().getCurrentAccount(); }

    // Adds one entry for each HTTP request, also for those that carry no step, so callers should
    // look for a superset and not for an exact list.
    std::vector<std::string> trackedSteps()
    {
        std::vector<std::string> steps;
        for (const server::HttpRequest& request : server().requests())
            steps.push_back(request.value("step"));
        return steps;
    }

    /// All that the game has written to the device and the log.
    std::string everythingWritten()
    {
        // The account history is stored as Base64. Searching the raw settings would miss a token
        // inside it, so it is decoded and put in front of the rest.
        std::string written = base64_decode(GameSettingMgr::getInstance().getString(GAME_SETTING::ACCOUNT_HISTORY));
        // The iterator also yields directories. Whatever cannot be read as a file adds nothing.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host().directories().settings))
            written += FileUtil::readDiskFile(entry.path()).value_or("");
        for (const std::string& line : host().logLines())
            written += line;
        return written;
    }
};

TEST_F(SignInScenario, AFreshInstallSignsInAsAGuestAndReachesTheLobby)
{
    playAsNewcomer();
    startInLobby();

    EXPECT_THAT(server().requests(kGuestSignIn), SizeIs(1));
    EXPECT_THAT(server().receivedIds(), IsSupersetOf({MsgClientLoginToL::kId, MsgClientLoginToG::kId}));
    EXPECT_EQ(server().received<MsgClientLoginToG>().at(0).clientVersion, 1203u);
    // Neither order nor repetition is checked, and other requests may lie in between.
    EXPECT_THAT(trackedSteps(), IsSupersetOf({"1000", "1100", "1500", "1600", "1700", "1800", "1900", "2000"}));

    EXPECT_EQ(account().vornId, server().player().id());
    EXPECT_EQ(HandlerRole::getInstance().getCoins(), server().player().coins());
    EXPECT_EQ(host().sent<MsgRoleInfo>().at(0).playerId, account().vornId);
    EXPECT_EQ(host().sent<MsgShowLoading>().back().mode, MsgShowLoading::Mode::Hide);

    const std::string written = everythingWritten();
    // Guards the two checks after it: they would pass on empty text as well, so the collected text
    // must first be shown to contain the stored account.
    EXPECT_THAT(written, HasSubstr("last_access_token"));
    EXPECT_THAT(written, Not(HasSubstr(account().token)));
    EXPECT_THAT(written, Not(HasSubstr(server().received<MsgClientLoginToG>().at(0).checkText)));
}

TEST_F(SignInScenario, AfterAKillThePlayerIsBackWithEverythingAndNoNewSignIn)
{
    playAsNewcomer();
    inEarlierRun([&] {
        startInLobby();
        // Level and coins are changed on the server alone, the head through a request from the
        // game. That request needs letMessagesArrive() before the kill, or the server might never
        // learn of head 23.
        server().feature<server::Levels>().raiseTo(server().player(), 3);
        server().player().edit<server::Profile>().coins = 777;
        HandlerRole::getInstance().requestChangeSystemHead(23);
        letMessagesArrive();
        killRun();
    });

    startInLobby();
    const HandlerRole& role = HandlerRole::getInstance();
    // The stored account must be enough to get in, so the guest service is not asked at all in the
    // second run. The values below then come from the server's record of the player.
    EXPECT_THAT(server().requests("/public/guest"), IsEmpty());
    EXPECT_EQ(std::tuple(role.getCoins(), role.getLevel(), role.getSystemHeadId()), std::tuple(777, 3, 23));
}

TEST_F(SignInScenario, AfterThirtyDaysTheServiceIsAskedAgainForTheSameAccount)
{
    inEarlierRun([&] { startInLobby(); });
    // Brings the stored sign-in to the end of its lifetime between the runs. The service is then
    // asked once, and a single player in the world shows that it answered with the same account.
    skipTime(CACHE_LIVE_TIME);

    startInLobby();
    EXPECT_THAT(server().requests(kGuestSignIn), SizeIs(1));
    EXPECT_THAT(server().world().players(), SizeIs(1));
}

TEST_F(SignInScenario, AKeyThatTheServerDoesNotKnowIsReplacedWhileReloading)
{
    inEarlierRun([&] { startInLobby(); });
    // Wipes the server's data but not the device's. The next run thus presents a stored key for
    // which no account exists. This has to happen between the runs, before the server is needed
    // again.
    std::filesystem::remove_all(servers.options.dataDir);

    // Launches step by step, since the reloading notice shows up on the way and has to be seen
    // before the lobby is reached.
    launch();
    player.waitToSee("Reloading", 20);
    player.waitForScene(SCENE_IDS::LOBBY);
    EXPECT_THAT(server().requests(kGuestSignIn), SizeIs(1));
}

TEST_F(SignInScenario, EachFailureOfTheAccountServiceOffersARetry)
{
    struct Failure {
        int status;
        const char* body;
        const char* errorId;
        const char* description;
    };
    // An error from the service is shown with its own number and text. An HTTP failure gives #4. A
    // reply that cannot be used gives #5: here JSON without its closing brace, a player id of 0,
    // and an empty key inside an array.
    const Failure failures[] = {
        {200, R"({"errCode": 1234, "errStr": "Come back later"})", "Error ID #1234", "Come back later"},
        {500, "", "Error ID #4", "cannot be reached"},
        {200, R"({"access_key": "secret-key")", "Error ID #5", "cannot read"},
        {200, R"({"result": {"0": {"vornid": "0", "access_key": "secret-key"}}})", "Error ID #5", "cannot read"},
        {200, R"({"result": [{"vornid": "7", "access_key": ""}]})", "Error ID #5", "cannot read"},
    };
    // Brings up the first retry box, because each pass of the loop begins by tapping Retry on the
    // box left by the previous one.
    server().answerUrl(kGuestSignIn, 500);
    launch();
    player.waitToSee("Retry?", 20);

    for (const Failure& failure : failures) {
        server().answerUrl(kGuestSignIn, failure.status, failure.body);
        player.tapText("Retry");
        // Waiting for "Retry?" would not do, as the old box already shows that text. A fixed time
        // lets the new answer replace it.
        runFor(1.5);
        EXPECT_THAT(player.texts(), IsSupersetOf({"Retry?", failure.errorId})) << failure.body;
        EXPECT_TRUE(player.sees(failure.description)) << failure.body;
        EXPECT_EQ(account().vornId, 0);
    }
    screenshot("sign-in-retry");
    // Two of the rejected replies carry this key, so a log line that quoted an unusable reply
    // would be caught here.
    EXPECT_FALSE(host().logged("secret-key"));

    server().restoreUrl(kGuestSignIn);
    player.tapText("Retry");
    player.waitForScene(SCENE_IDS::LOBBY);
}

TEST_F(SignInScenario, DecliningTheRetryQuits)
{
    server().answerUrl(kGuestSignIn, 500);
    launch();
    player.waitToSee("Retry?", 20);

    player.tap("m_BtnClose");
    waitFor("the game to end", [&] { return host().hasQuit; });
    // No message may have reached the game's servers, since the sign-in never got past the account
    // service.
    EXPECT_THAT(server().receivedIds(), IsEmpty());
}

TEST_F(SignInScenario, GameCenterSignsInThroughTheHostAndTheGuestStaysInTheHistory)
{
    startInLobby();
    const int64_t guest = account().vornId;
    lottaroo::restartWith(lottaroo::SignIn::AppleGameCenter);
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);

    EXPECT_EQ(std::pair(account().platform, account().bound), std::pair(LOGIN_PLATFORM::APPLE, true));
    EXPECT_NE(HandlerRole::getInstance().getVornId(), guest);
    // The current account comes first in the history, so the guest is expected right behind it.
    EXPECT_EQ(AccountMgr::getInstance().getHistoryAccounts().at(1).vornId, guest);
}

TEST_F(SignInScenario, TheFormChecksItsInputAndThePasswordReachesOnlyTheService)
{
    // The characters & and = separate fields in form data. The password arrives whole only if it
    // is encoded on the way out, which the check on m_pass near the end confirms.
    constexpr const char* kPassword = "s3&cret=";
    const auto submit = [&](const char* name, const char* password) {
        player.enterText("m_EdtAccount", name);
        player.enterText("m_EdtPassword", password);
        player.tap("m_BtnLogin");
    };
    const auto expectComplaint = [&](const char* text) {
        player.waitToSee(text);
        player.tapText("OK");
        runFor(0.3);
    };
    inEarlierRun([&] {
        launch();
        lottaroo::restartWith(lottaroo::SignIn::VornRegistration);
        player.waitToSee("Sign up with Vorn");
        runFor(0.5);
        screenshot("account-register");
        // Four characters are enough for the length check, so this name gets as far as the check
        // for an address.
        submit("abcd", kPassword);
        player.waitToSee("You have entered an invalid address.");
        runFor(0.5);
        screenshot("account-bad-address");
        expectComplaint("You have entered an invalid address.");
        // Five characters would fit into 4~16, so it is the spaces that get this password refused.
        submit("ann@example.com", "a b c");
        expectComplaint("between 4~16 characters");
        // Nothing is typed before this tap. The complaint about an empty password shows that the
        // refused one was cleared from its field.
        player.tap("m_BtnLogin");
        expectComplaint("Please enter a Password.");
        submit("ann@example.com", kPassword);
        player.waitForScene(SCENE_IDS::LOBBY);
    });
    launch();
    // The id is there right after the launch because the account registered in the earlier run was
    // stored. It is compared with the id from the form's sign-in at the end.
    const int64_t registered = account().vornId;
    lottaroo::restartWith(lottaroo::SignIn::AppleGameCenter);
    player.waitForScene(SCENE_IDS::LOBBY);
    lottaroo::restartWith(lottaroo::SignIn::Vorn);
    player.waitToSee("Login with Vorn");
    EXPECT_EQ(player.reads("m_EdtAccount"), "ann@example.com");
    runFor(0.5);
    screenshot("account-form");
    // The second name has three characters but five bytes in UTF-8, since each accented letter
    // takes two. A check that counted bytes would let it through.
    for (const char* shortName : {"abc", "\u00e9t\u00e9"}) {
        submit(shortName, kPassword);
        expectComplaint("Invalidate account format must greater then 4");
    }
    // Leaving the form counts as a failed sign-in and offers a retry, which opens the form again.
    player.pressBack();
    player.tapText("Retry");
    submit("ann@example.com", kPassword);
    player.waitForScene(SCENE_IDS::LOBBY);

    EXPECT_EQ(std::pair(account().platform, account().vornId), std::pair(LOGIN_PLATFORM::VORN, registered));
    EXPECT_THAT(server().requests(),
                testing::Contains(testing::Field(&server::HttpRequest::values,
                                                 testing::Contains(testing::Pair("m_pass", kPassword)))));
    // Searches for the middle of the password only. Percent-encoding changes & and = but not these
    // letters, so both the plain and the encoded form would be found.
    EXPECT_THAT(everythingWritten(), Not(HasSubstr("cret")));
}

TEST_F(SignInScenario, TheHostCanStartTheGameAtTheGoogleChooser)
{
    launch();
    lottaroo::restartWith(lottaroo::SignIn::GooglePlus);
    player.tapText(ISystemUtil::getInstance().getAccounts().at(0));
    player.waitForScene(SCENE_IDS::LOBBY);
    EXPECT_EQ(account().platform, LOGIN_PLATFORM::GOOGLE_PLUS);
}

TEST_F(SignInScenario, AGoogleTokenThatNobodyWaitsForStillSignsInAndIsNotLogged)
{
    startInLobby();
    // The answer arrives without a request from the game and must start a sign-in by itself.
    host().send(MsgGooglePlusLoginResponse::of(0, "ann@example.com", "to&ken"));
    waitFor("the account", [&] { return account().platform == LOGIN_PLATFORM::GOOGLE_PLUS; });

    EXPECT_EQ(server().requests("google_plus").at(0).value("m_google_plus_token"), "to&ken");
    EXPECT_EQ(account().account, "ann@example.com");
    // In a request the & of the token is written as %26, so this is the spelling a logged address
    // would contain.
    EXPECT_THAT(everythingWritten(), Not(testing::AnyOf(HasSubstr("to%26ken"), HasSubstr(account().token))));
}

TEST_F(SignInScenario, GivingUpTheSwitchToTheGuestFailsTheSignInThatWaited)
{
    // Must be set before the launch. The host then leaves the Apple request unanswered, which
    // keeps that sign-in waiting while the guest service is failing.
    hostOptions.answersLocalMessages = false;
    server().answerUrl(kGuestSignIn, 500);
    launch();
    lottaroo::restartWith(lottaroo::SignIn::AppleGameCenter);
    waitFor("the request to the host", [&] { return !host().sent<MsgApplePlatformLogin>().empty(); });

    HandlerPlatformLogin::getInstance().switchToGuest(
        {LOGIN_PLATFORM::APPLE, HandlerPlatformLoginEvent::RESULT_CANCELLED});
    // Two boxes follow each other. The first reports the guest service's HTTP failure. Closing it
    // gives up the guest and fails the waiting Apple sign-in, whose own box appears, and the game
    // does not quit.
    player.waitToSee("Error ID #4");
    player.tap("m_BtnClose");
    runFor(1);
    EXPECT_TRUE(player.sees("Error ID #2"));
    EXPECT_FALSE(host().hasQuit);
}

TEST_F(SignInScenario, LoginServersThatRefuseAreSkippedWithoutABox)
{
    // The list is shuffled, so many dead ones make it all but certain that one of them comes first.
    std::string list = strformat("127.0.0.1:%d", server().world().endpoints().loginPort);
    for (int dead = 2; dead < 20; ++dead)
        list += strformat("\\r\\n127.0.0.%d:1", dead);
    server().answerUrl(
        "server_config", 200,
        strformat(R"({"Update": {"isMaintain": "0"}, "Server": [{"Status": "1", "LoginServer": "%s"}]})", list));

    startInLobby();
    // Reaching the lobby is not enough, as the live server might have come first. The log line
    // proves that a dead one was tried.
    EXPECT_TRUE(host().logged(":1 failed"));
}

TEST_F(SignInScenario, AGameServerThatRefusesOffersARetry)
{
    server().answerNext<MsgClientLoginToG>(MsgGameServerLoginResp::of(3, 0));
    launch();
    player.waitToSee("Error ID #3", 20);

    server().answerNext<MsgClientLoginToG>(MsgGameServerLoginResp::of(7, 0));  // Back to the login server, unasked.
    player.tapText("Retry");
    player.waitForScene(SCENE_IDS::LOBBY);
    // One for the launch that ended in #3, one for the retry, and one more after answer 7 sent the
    // game back.
    EXPECT_THAT(server().received<MsgClientLoginToL>(), SizeIs(3));
}

TEST_F(SignInScenario, AServerThatIsDownStallsOrTalksGarbageEndsInABoxWithAWayOn)
{
    // Waits for the box, plants the next fault and only then taps Refresh, so that the fault meets
    // the attempt that the tap starts. The account id must be known by then: it comes from the
    // account service, which works throughout.
    const auto refreshOnceAsked = [&](const std::function<void()>& change) {
        player.waitToSee("Game Updated", 60);
        EXPECT_NE(account().vornId, 0);
        change();
        player.tapText("Refresh");
        player.waitForNoDialog();
    };
    server().goDown();
    launch();

    // Three boxes are expected: for the server that is down, for a login request that gets no
    // answer, and for a malformed answer from the game server. The last refresh plants nothing and
    // leads to the lobby.
    refreshOnceAsked([&] {
        EXPECT_TRUE(server().comeBack());
        server().ignoreNext<MsgClientLoginToL>();
    });
    refreshOnceAsked([&] { server().answerNext(MsgClientLoginToG::kId, {1, 0, 0xDE, 0xAD, 0xBE, 0xEF}); });
    refreshOnceAsked([] {});

    player.waitForScene(SCENE_IDS::LOBBY);
    // The refreshes reuse the account from the first sign-in and do not ask for another guest.
    EXPECT_THAT(server().requests(kGuestSignIn), SizeIs(1));
}

}  // namespace

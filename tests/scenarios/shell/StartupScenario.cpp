/*
 * Follows the launch from its first tracked step to the lobby, and through the points where it can
 * stop: a failed server list, maintenance, or an update. The tests arrange the web services'
 * answers before launch() and then read the loading screen, the dialogs and the recorded requests.
 * Progress shows in the step values that the game reports to the server, which hasTracked() looks
 * up.
 */
#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/sound/SoundMgr.h"
#include "game/startup/LoadServerListATL.h"
#include "protocol/LocalMessages.h"
#include "support/MsgCatalogue.h"
#include "support/Scenario.h"

#include <set>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct StartupScenario : Scenario {
    // With 1.3.0 for both versions the game insists on the update; with 1.2.3 required and 1.2.4
    // recommended it only offers it. The arguments go into the JSON as they are, so they must not
    // contain quotes.
    void announceUpdate(const char* required, const char* recommended)
    {
        setRules(strformat(R"({"webServices": {"update": {"isUpdate": "1", "version": "%s", "version_prompt": "%s",
            "url": "market://new", "content": "More rooms to play in!"}}})",
                           required, recommended));
    }

    bool hasTracked(std::string_view step)
    {
        return std::ranges::any_of(server().requests(),
                                   [&](const auto& request) { return request.value("step") == step; });
    }

    void expectNoSignIn()
    {
        // Gives a wrongly continued launch two seconds to show itself; right after a box appears,
        // the lack of a sign-in would prove little.
        runFor(2);
        EXPECT_THAT(server().requests("guest_user_login"), IsEmpty());
        EXPECT_EQ(server().connectionCount(), 0u);
    }

    void waitForExit()
    {
        waitFor("the game to end", [this] { return host().hasQuit; });
    }
};

TEST(LoadServerListATL, VersionsCompareByTheirFirstThreeNumbers)
{
    const std::pair<const char*, bool> againstInstalled[] = {{"1.2.9", false}, {"1.2.10", false}, {"1.2.10.7", false},
                                                             {"", false},      {"0.9.99", false}, {"1.2.11", true},
                                                             {"1.10", true},   {"2", true}};
    for (const auto& [other, newer] : againstInstalled)
        EXPECT_EQ(LoadServerListATL::isNewerVersion("1.2.10", other), newer) << other;
}

TEST_F(StartupScenario, TheSignInStepsShowTheirTextsTranslatedAndTheConnectionsAndThePatchListAsTheyStand)
{
    struct Text {
        std::string_view source;
        std::string_view translation;
        // Tells which of the two texts must appear; the other one must not be seen at all.
        bool translated;
    };
    const Text texts[] = {{"get patch file list ...", "Checking the files", false},
                          {"login to platform...", "Signing in", true},
                          {"success login to platform", "Signed in", true},
                          {"connected to game server, receiving role info...", "Connected", false},
                          {"receiving role info...", "Fetching your profile", true},
                          {"receiving theme list...", "Fetching the rooms", true}};
    // The catalogue gets a translation for each text, including those expected to stay as they
    // stand, so these cannot pass for want of an entry.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    for (const Text& text : texts)
        entries.emplace_back(text.source, text.translation);
    ASSERT_TRUE(Localization::getInstance().parseMsgCatalog(msgCatalogue(entries)));

    std::set<std::string, std::less<>> shown;
    launch();
    waitFor("the lobby", [&] {
        // A step's text is gone once the next one replaces it, so the wait collects the current
        // text each time it checks for the lobby.
        shown.insert(LoadingMgr::getInstance().getLoadingState());
        return player.scene() == SCENE_IDS::LOBBY;
    });
    for (const Text& text : texts) {
        EXPECT_TRUE(shown.contains(text.translated ? text.translation : text.source)) << text.source;
        EXPECT_FALSE(shown.contains(text.translated ? text.source : text.translation)) << text.source;
    }
}

TEST_F(StartupScenario, ThePercentWaitsAtTwentyForTheServerListAndThenRunsToTheLobby)
{
    server().stallUrl("server_config");
    launch();
    runFor(3);
    EXPECT_EQ(player.reads("m_LblPercent"), "20%");
    screenshot("startup_loading");
    EXPECT_THAT(host().audio().music(), HasSubstr("bgm_loading"));

    server().restoreUrl("server_config");
    for (const char* text : {"login to platform...", "receiving theme list...", "100%"})
        player.waitToSee(text);
    // The full bar stays for a moment: the game must still be loading 0.4 seconds after 100% is
    // seen, and must reach the lobby within another 0.2.
    runFor(0.4);
    EXPECT_EQ(player.scene(), SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY, 0.2);
    EXPECT_THAT(host().audio().music(), HasSubstr("bgm_lobby"));
    for (const char* step : {"1000", "1100", "1200", "1300", "2000"})
        EXPECT_TRUE(hasTracked(step)) << step;
    const auto requests = server().requests();
    // Requests without a step are passed over, which leaves the first tracked one.
    const auto tracked =
        std::ranges::find_if(requests, [](const auto& request) { return !request.value("step").empty(); });
    ASSERT_NE(tracked, requests.end());
    EXPECT_EQ(tracked->value("step"), "1000") << "the launch is tracked before anything else";
}

TEST_F(StartupScenario, ReconnectAsksForTheServerListAgainAndForNothingElse)
{
    server().answerUrl("server_config", 500);
    launch();
    player.waitToSee("get update info failed, retry ?");
    EXPECT_TRUE(player.sees("Network Problem"));
    runFor(2);
    screenshot("startup_network_problem");

    // The request now succeeds but brings a web page instead of a server list. That is tracked as
    // step 1099 and leads to a box with OK in place of Reconnect.
    server().answerUrl("server_config", 200, "<html>Log in to this hotspot</html>");
    player.tapText("Reconnect");
    waitFor("the record of a bad answer", [this] { return hasTracked("1099"); });

    server().restoreUrl("server_config");
    player.tapText("OK");
    player.waitForScene(SCENE_IDS::LOBBY);
    // One request each for the error, the web page and the real list. The bulletins and the patch
    // list are asked for once, so the retries did not start the launch over.
    EXPECT_THAT(server().requests("server_config"), SizeIs(3));
    EXPECT_THAT(server().requests("bulletin_config"), SizeIs(1));
    EXPECT_THAT(server().requests("PatchList"), SizeIs(1));
}

TEST_F(StartupScenario, ClosingTheRetryBoxEndsTheGame)
{
    server().answerUrl("server_config", 500);
    launch();
    player.tap("m_BtnClose");
    waitForExit();
}

TEST_F(StartupScenario, MaintenanceShowsTheServersMessageAndEndsTheGame)
{
    setRules(R"({"webServices": {"update": {"isMaintain": "1", "Message": "We are back at noon."}}})");
    launch();
    player.waitToSee("We are back at noon.");
    EXPECT_TRUE(player.sees("Maintain"));
    // Checked while the box is still open, because after OK the game ends and could not sign in
    // anyway.
    expectNoSignIn();
    screenshot("startup_maintenance");
    player.tap("m_BtnOk");
    waitForExit();
}

TEST_F(StartupScenario, AServerListOfAnotherShapeCountsAsMaintenance)
{
    // This is valid JSON, so parsing succeeds; it is the array and the number in place of objects
    // that the game has to cope with.
    server().answerUrl("server_config", 200, R"({"Update": [1, 2], "Server": 3})");
    launch();
    player.waitToSee("Maintain");
}

TEST_F(StartupScenario, ARequiredUpdateLeadsToTheStoreAndNoFurther)
{
    announceUpdate("1.3.0", "1.3.0");
    launch();
    player.waitToSee("Force Update");
    EXPECT_TRUE(player.sees("More rooms to play in!"));
    runFor(2);
    screenshot("startup_force_update");
    player.tap("m_BtnOk");
    // Checked after the tap, so it also shows that leaving for the store does not let the launch
    // go on.
    expectNoSignIn();
    EXPECT_THAT(host().sent<MsgUpdateRequest>(),
                testing::ElementsAre(testing::Field(&MsgUpdateRequest::url, "market://new")));
}

TEST_F(StartupScenario, ARecommendedUpdateCanBeDeclined)
{
    announceUpdate("1.2.3", "1.2.4");
    launch();
    player.waitToSee("Client Update");
    runFor(2);
    screenshot("startup_client_update");
    player.tap("m_BtnNo");
    waitFor("the sign-in", [this] { return hasTracked("1500"); });
    // Declining lets the sign-in go ahead but leaves the prompt for the update pending.
    EXPECT_TRUE(HandlerMise::getInstance().isNeedPromptUpdate());
    player.waitForScene(SCENE_IDS::LOBBY);
    EXPECT_THAT(host().sent<MsgUpdateRequest>(), IsEmpty());
}

TEST_F(StartupScenario, ABulletinsTextsBecomeNumbers)
{
    // The dates lie far apart on either side of the present, so the bulletin is current whatever
    // the clock says.
    setRules(R"({"webServices": {"bulletins": [{"title": "Gem week", "event_action": "11", "theme": "801",
        "start_time": "2001-02-03 04:05:06", "end_time": "2999-12-31 23:59:59"}]}})");
    launch();
    waitFor("the bulletin", [] { return HandlerMise::getInstance().getPopUpAdsInfo() != nullptr; });
    const auto& bulletin = *HandlerMise::getInstance().getPopUpAdsInfo();
    // The action and the theme turn from text into integers, and the start time becomes one number
    // made of its digits: 2001-02-03 04:05:06 gives 20010203040506, which needs more than 32 bits.
    EXPECT_EQ(std::tie(bulletin.title, bulletin.action, bulletin.targetId, bulletin.startTime),
              std::tuple("Gem week", 11, 801, 20010203040506));
}

TEST_F(StartupScenario, AReturningPlayerNeedsNoOptionalServiceAndKeepsTheMusicOff)
{
    inEarlierRun([this] {
        startInLobby();
        EXPECT_THAT(server().requests("client-api"), IsEmpty()) << "a first run has no player to promote to";
        // The run is killed right after this, so the setting must be stored without waiting for an
        // orderly end.
        GameSettingMgr::getInstance().setBool(GAME_SETTING::MUSIC, false);
        killRun();
    });
    for (const char* path : {"bulletin_config", "client-api", "PatchList"})
        server().answerUrl(path, 404);
    startInLobby();
    EXPECT_EQ(server().requests("client-api").at(0).value("action"), "fetch-promotion");
    EXPECT_EQ(host().audio().timesPlayed("bgm_"), 0);
    // A result other than 0 shows that only the music is off and sound effects still play.
    EXPECT_NE(SoundMgr::getInstance().playSfx(SoundConfig::SFX_GO), 0u);

    // Switching the music back on must start the lobby's track at once, without a change of scene.
    GameSettingMgr::getInstance().setBool(GAME_SETTING::MUSIC, true);
    EXPECT_THAT(host().audio().music(), HasSubstr("bgm_lobby"));
}

}  // namespace

/*
 * Drives the settings dialog through taps and checks the outcome in three places: what the player
 * sees, what the host was sent and what the server received. The fixture's helpers open the dialog
 * and go through the account list, which reloads the game on a switch. One scenario spans two runs
 * of the game to show that a switch is kept. The other two go through account binding, once to
 * success and once through a row of failures, and compare the current account before and after.
 */
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "protocol/NoticeMessages.h"
#include "protocol/PlayerMessages.h"
#include "support/Scenario.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kBindService = "/GuestBind3rdByKey";

class SettingsScenario : public Scenario {
protected:
    static const AccountMgr::ACCOUNT_INFO_tag& account() { return AccountMgr::getInstance().getCurrentAccount(); }

    static std::string googleAccount() { return ISystemUtil::getInstance().getAccounts().at(0); }

    void openSettings()
    {
        player.tap("m_BtnSetting");
        runFor(0.3);
    }

    // Expects the lobby with no dialog open. The loading scene has to be awaited first: the lobby
    // is still showing when the row is tapped, so waiting for the lobby alone could be satisfied
    // before the switch has begun.
    void switchAccountTo(std::string_view row)
    {
        openSettings();
        player.tap("m_BtnAccount");
        player.tapText(row);
        player.waitForScene(SCENE_IDS::LOADING);
        player.waitForScene(SCENE_IDS::LOBBY);
    }

    // Steps come back in the order the server received them and cover the whole test so far, so an
    // attempt that was given up is in the list along with the one that succeeded.
    std::vector<uint32_t> loggedBindSteps()
    {
        std::vector<uint32_t> steps;
        for (const MsgLog& record : server().received<MsgLog>()) {
            if (record.eventType == MsgLog::EVENT_TYPE::BindAccount)
                steps.push_back(record.step);
        }
        return steps;
    }
};

TEST_F(SettingsScenario, SwitchesAreKeptAndHelpGoesThroughTheHost)
{
    inEarlierRun([&] {
        startInLobby();
        openSettings();
        // This tap happens in a run that ends, so the OFF label seen below can only come from the
        // stored setting. The sound switch is left alone and must still read ON.
        player.tap("m_TgbMusic");
    });
    startInLobby();
    openSettings();
    EXPECT_THAT(player.texts("m_TgbMusic/m_LblOff"), ElementsAre("OFF"));
    EXPECT_THAT(player.texts("m_TgbSfx/m_LblOn"), ElementsAre("ON"));
    EXPECT_EQ(player.reads("m_LblVornId"), std::to_string(server().player().id()));
    screenshot("settings");
    // Changes the setting behind the open dialog. The label has to follow without a tap or a
    // reopening.
    GameSettingMgr::getInstance().setBool(GAME_SETTING::MUSIC, true);
    EXPECT_FALSE(player.seesWindow("m_TgbMusic/m_LblOff"));

    player.tap("m_TgbNotify");
    const MsgRoleInfo told = host().sent<MsgRoleInfo>().back();
    EXPECT_EQ(std::pair(told.kind, told.notificationsOn), std::pair(MsgRoleInfo::Kind::NotificationsChanged, false));

    player.tap("m_BtnEmail");
    screenshot("settings-mail");
    player.tapText("Connection Issue");
    waitFor("the mail", [&] { return !host().sent<MsgSendEmail>().empty(); });
    EXPECT_EQ(host().sent<MsgSendEmail>()[0].subject, "Connection Issue");

    player.tap("m_BtnGameFAQ");
    player.tap("m_BtnSendATicket");
    player.tapText("About");
    screenshot("settings-about");
    player.tap("m_BtnTermsOfService");
    player.tap("m_BtnPrivacyPolicy");
    const auto page = [](const char* part) { return testing::Field(&MsgShowView::url, HasSubstr(part)); };
    // ElementsAre asks for exactly these four pages in tap order, so a button that opened its page
    // twice would fail here too.
    EXPECT_THAT(host().sent<MsgShowView>(),
                ElementsAre(page("/faqs.php?login&gid="), page("/game/service/"), page("/member/agreement.php"),
                            page("/about/privacy_policy.php")));
    player.pressBack();
    player.waitForNoDialog();
}

TEST_F(SettingsScenario, AGuestBindsGoogleAndIsTheSamePlayerThere)
{
    startInLobby();
    const int64_t guest = account().vornId;
    openSettings();
    player.tap("m_BtnBind");
    runFor(0.5);
    EXPECT_TRUE(player.seesWindow("m_PicCheck"));
    screenshot("choose-account");
    // Leaves the chooser without picking an account. The binding has to be available again
    // afterwards, and the attempt still leaves its steps in the log.
    player.pressBack();
    runFor(0.5);
    player.tap("m_BtnBind");
    player.tapText(googleAccount());
    player.waitToSee("bind account success");
    player.tapText("OK");
    player.waitForNoDialog();

    EXPECT_EQ(waitForRequest<MsgIconUpdateReq>().headId, 0);
    // Two attempts in a row: 1, 6 for the one left with Back, then 1, 2, 4 for the one that went
    // through.
    EXPECT_THAT(loggedBindSteps(), ElementsAre(1, 6, 1, 2, 4));
    EXPECT_EQ(std::tuple(account().platform, account().account, account().bound),
              std::tuple(LOGIN_PLATFORM::GOOGLE_PLUS, googleAccount(), true));
    player.tap("m_BtnRoleInfo");
    runFor(0.5);
    player.drag("m_PanelSelHeadIcon/m_ScrollContainer", {0, -150});
    runFor(0.5);
    EXPECT_THAT(server().requests("/photos/"), testing::SizeIs(1));
    screenshot("head-picker-with-photo");
    player.tap(player.waitForWindow("m_BtnRoleInfo"));
    openSettings();
    EXPECT_FALSE(player.seesWindow("m_BtnBind"));
    player.pressBack();

    switchAccountTo(googleAccount());
    // The binding must attach the Google account to the existing player. A sign-in with it
    // therefore leads to the guest's id and not to a new player.
    EXPECT_EQ(HandlerRole::getInstance().getVornId(), guest);
    switchAccountTo("Guest Login");
    EXPECT_EQ(account().platform, LOGIN_PLATFORM::GUEST);
}

TEST_F(SettingsScenario, ABindingThatFailsSaysSoAndChangesNothing)
{
    startInLobby();
    // Has to be a copy. account() returns a reference to the live record, and holding that would
    // compare the record with itself at the end.
    const auto before = account();
    host().send(MsgPlatformBindResponse::of(2, 0, 1, ""));  // Nobody has asked.

    struct Failure {
        int status;
        const char* body;
        const char* told = "Failed to bind account.";
    };
    // In order: a well-formed reply whose result is "0", a reply without a result, an error with
    // its own text, a body that is not JSON, and an HTTP error. Only the third supplies a message,
    // which must be shown in place of the default one.
    for (const Failure& failure : {Failure{200, R"({"errCode": 0, "result": {"0": {"result": "0"}}})"},
                                   {200, R"({"errCode": 0})"},
                                   {200, R"({"errCode": 9, "errStr": "Taken already"})", "Taken already"},
                                   {200, "<html>"},
                                   {500, ""}}) {
        server().restoreUrl(kBindService);
        server().answerUrl(kBindService, failure.status, failure.body);
        openSettings();
        player.tap("m_BtnBind");
        player.tapText(googleAccount());
        player.waitToSee(failure.told);
        player.tapText("OK");
        player.waitForNoDialog();
    }
    EXPECT_EQ(account(), before);
    // A successful binding sends this request, so its absence shows that no failed attempt was
    // taken for a success.
    EXPECT_THAT(server().received<MsgIconUpdateReq>(), IsEmpty());
}

}  // namespace

/*
 * Signs in by several ways, gathers the password and the tokens used on the way, and then looks
 * for them in all that the game and the servers leave behind. Each arrival in the lobby adds that
 * session's secrets to a shared list. A crash is provoked at the end, so that an upload exists to
 * be searched along with the log and the files.
 */
#include "android/Bridge.h"
#include "base/Base64.h"
#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "support/CrashACopy.h"
#include "support/Scenario.h"

#include <map>

using testing::HasSubstr;

namespace {

// Letters and digits only, so that they read the same inside a URL.
constexpr const char* kPassword = "Tr0ub4dor";
constexpr const char* kGoogleToken = "ya29GoogleToken";

class SecretsScenario : public Scenario {
protected:
    static const AccountMgr::ACCOUNT_INFO_tag& account() { return AccountMgr::getInstance().getCurrentAccount(); }

    // Waiting for the loading scene matters: a wait for the lobby straight after the restart could
    // be met by the lobby of the session before.
    void restartWith(lottaroo::SignIn signIn)
    {
        lottaroo::restartWith(signIn);
        player.waitForScene(SCENE_IDS::LOADING);
    }

    void reachLobby()
    {
        player.waitForScene(SCENE_IDS::LOBBY);
        // Every sign-in can bring a new token, so it is collected each time, together with the
        // check text of the latest login message.
        secrets.push_back(account().token);
        secrets.push_back(server().received<MsgClientLoginToG>().back().checkText);
    }

    /// The log, the crash upload and every file of the device and of the servers, unpacked, by name.
    std::map<std::string, std::string> everythingKept()
    {
        // Needs an upload to have arrived: `at(0)` throws when there is none.
        const auto upload = server().requests("dump_log").at(0);
        // The uploads are packed, and a search of the packed bytes would find nothing. A part that
        // cannot be unpacked throws from `value()` and fails the test.
        std::map<std::string, std::string> kept = {
            {"log", StringUtil::joinString(host().logLines(), "\n")},
            {"uploaded log", StringUtil::uncompressData(base64_decode(upload.value("Param3"))).value()},
            {"uploaded dump", StringUtil::uncompressData(upload.value("UpLoadFile")).value()},
            {"history", base64_decode(GameSettingMgr::getInstance().getString(GAME_SETTING::ACCOUNT_HISTORY))},
        };
        for (const auto& directory : {host().dataDirectory(), servers.options.dataDir}) {
            for (const auto& file : std::filesystem::recursive_directory_iterator(directory))
                kept[file.path()] = FileUtil::readDiskFile(file.path()).value_or("");
        }
        return kept;
    }

    std::vector<std::string> secrets = {kPassword, kGoogleToken};
};

TEST_F(SecretsScenario, NoPasswordKeyOrTokenIsInTheLogACrashUploadOrAFile)
{
    launch();
    reachLobby();
    player.tap("m_BtnBuyCash");
    player.tap("m_BtnLiveChat");
    // The token does travel in this URL, so logging the URL would be caught by the search below.
    EXPECT_THAT(host().sent<MsgStartActivity>().at(0).url, HasSubstr(account().token));

    restartWith(lottaroo::SignIn::AppleGameCenter);
    reachLobby();

    restartWith(lottaroo::SignIn::VornRegistration);
    player.enterText("m_EdtAccount", "ann@example.com");
    player.enterText("m_EdtPassword", kPassword);
    player.tap("m_BtnLogin");
    reachLobby();

    host().send(MsgGooglePlusLoginResponse::of(0, "bob@example.com", kGoogleToken));
    // This sign-in happens without a restart. Until the platform changes, the account still holds
    // the token of the earlier one.
    waitFor("the account", [&] { return account().platform == LOGIN_PLATFORM::GOOGLE_PLUS; });
    secrets.push_back(account().token);

    // Comes after all the sign-ins, so that the upload can hold traces of any of them.
    crashACopy(servers, host().dataDirectory());
    for (const auto& [place, bytes] : everythingKept()) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " is in " << place;
    }
}

}  // namespace

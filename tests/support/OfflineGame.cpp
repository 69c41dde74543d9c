/*
 * Launches the game from a deployment file whose services all point at a loopback port, then
 * clears away what the launch set going and reads the base files directly.
 */
#include "support/OfflineGame.h"

#include "game/loader/LoaderMgr.h"
#include "game/startup/LoadBasePatchFileATL.h"
#include "ui/timeline/RootTimeLine.h"

#include <gtest/gtest.h>

#include <fstream>

OfflineGame::OfflineGame(Options options) : TestHost(std::move(options))
{
    const std::filesystem::path file = dataDirectory() / "deployment.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before launch() reads it.
    std::ofstream(file) << R"({
        "GAME_ID": "1000000001", "PUBLIC_KEY": "00000000000000000000000000000000",
        "ANDROID_ENCRYPTED_SECRET_KEY": "secret", "ANDROID_ENCRYPTED_PAYMENT_KEY": "a2V5",
        "SERVICE_EMAIL_URL": "help@example.com",
        "PRIVACY_POLICY_URL": "http://127.0.0.1:1/privacy", "TERMS_OF_SERVICE_URL": "http://127.0.0.1:1/terms",
        "services": {
            "config": "http://127.0.0.1:1", "resources": "http://127.0.0.1:1", "account": "http://127.0.0.1:1",
            "promotion": "http://127.0.0.1:1", "news": "http://127.0.0.1:1", "payment": "http://127.0.0.1:1",
            "support": "http://127.0.0.1:1", "tracking": "http://127.0.0.1:1", "crash": "http://127.0.0.1:1"}})";
    // A failed launch is reported as a test failure, but the constructor still runs to its end.
    EXPECT_TRUE(launch(file));
    RootTimeLine::getInstance().removeAllSubTimeLines();
    LoaderMgr::getInstance().reset();
    LoadBasePatchFileATL::loadBaseFiles();
}

/*
 * Starts the application and looks at the state it leaves behind. The failing launches go through
 * the director with one content file blanked out, and must give no scene and two log lines, one
 * for the service that failed and one for the launch as a whole. The other test starts and ends a
 * full game twice in one process.
 */
#include "game/app/ApplicationDelegate.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "support/ContentReader.h"
#include "support/OfflineGame.h"
#include "support/TestHost.h"
#include "ui/resources/UiResMgr.h"

#include <gmock/gmock.h>

namespace {

/// Launches with one content file gone. Every service, started or not, is then torn down.
struct FailedLaunch : testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(FailedLaunch, LeavesNoSceneAndSaysWhy)
{
    const auto [missingFile, logLine] = GetParam();
    TestHost host;
    engine::Files::getInstance().setAssetRoot(host.directories().assets);
    // The chosen file reads as empty text and the others come from the asset root set above, so
    // the launch gets as far as the service that needs this file.
    const ReplacedContentReader content([=](const std::string& path) {
        return path == missingFile ? "" : engine::Files::getInstance().read(path).value_or("");
    });

    engine::Director& director = engine::Director::getInstance();
    director.setViewSize({1280, 720});
    EXPECT_FALSE(director.launch(std::make_unique<ApplicationDelegate>()));
    EXPECT_EQ(director.scene(), nullptr);
    EXPECT_TRUE(host.logged(logLine));
    EXPECT_TRUE(host.logged("Lottaroo initialize failed"));
    director.shutDown();
    host.takeMissingContent();
}

INSTANTIATE_TEST_SUITE_P(Lottaroo, FailedLaunch,
                         testing::Values(std::pair{"config/en_us.mo", "Localization Initialize Failed"},
                                         std::pair{"ui/main_ui/ImagePieceList.xml", "UISystem Initialize Failed"},
                                         std::pair{"base_sound/SoundConfig.xml", "load sound config file failed"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(Lottaroo, ASecondRunInTheSameProcessStartsAsTheFirstDid)
{
    // Each pass destroys its game before the next begins, so the second run meets whatever the
    // first left in the singletons.
    for (const int run : {1, 2}) {
        OfflineGame game;
        EXPECT_TRUE(UiResMgr::getInstance().hasPieceInfo("theme01_bg")) << "run " << run;
        EXPECT_THAT(game.audio().music(), testing::HasSubstr("bgm_loading")) << "run " << run;
    }
}

}  // namespace

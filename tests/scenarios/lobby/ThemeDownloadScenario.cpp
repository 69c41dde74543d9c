#include "support/SlotScenario.h"

namespace {

using ThemeDownloadScenario = SlotScenario;

TEST_F(ThemeDownloadScenario, AFailedDownloadLeadsBackToTheLobbyOrIsTriedAgain)
{
    const auto failToEnter = [&] {
        // The background download brings the theme's own packages, and stumbles over one that all slots share.
        player.waitToSee("Can not download file", 60);
        player.tap("m_BtnOk");
        player.waitForNoDialog();
        tapTheme(1001);
        player.waitToSee("download failed", 30);
        EXPECT_TRUE(player.sees("Error #:22"));
    };
    server().answerUrl("movie_clips_slot.zip", 404);
    openSlotMenu();

    failToEnter();
    runFor(0.3);
    screenshot("theme-download-failed");
    player.tap("m_BtnClose");
    player.waitForScene(SCENE_IDS::LOBBY);

    failToEnter();
    server().restoreUrl("movie_clips_slot.zip");
    player.tap("m_BtnOk");
    player.waitForScene(SCENE_IDS::SLOT_GAME);
}

}  // namespace

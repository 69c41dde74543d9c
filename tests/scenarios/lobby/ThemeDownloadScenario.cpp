#include "game/loader/PreLoadingMgr.h"
#include "support/SlotScenario.h"

namespace {

using ThemeDownloadScenario = SlotScenario;

TEST_F(ThemeDownloadScenario, AFailedDownloadLeadsBackToTheLobbyOrIsTriedAgain)
{
    constexpr int32_t kTheme = 1001;
    server().answerUrl("movie_clips_slot.zip", 404);
    openSlotMenu();
    waitFor("the other downloads", [] { return !PreLoadingMgr::getInstance().isLoading(); }, 60);

    tapTheme(kTheme);
    player.waitToSee("download failed", 30);
    runFor(0.3);
    screenshot("theme-download-failed");
    EXPECT_TRUE(player.sees("Error #:22"));
    player.tap("m_BtnClose");
    player.waitForScene(SCENE_IDS::LOBBY);

    tapTheme(kTheme);
    player.waitToSee("download failed", 30);
    server().restoreUrl("movie_clips_slot.zip");
    player.tap("m_BtnOk");
    player.waitForScene(SCENE_IDS::SLOT_GAME);
}

}  // namespace

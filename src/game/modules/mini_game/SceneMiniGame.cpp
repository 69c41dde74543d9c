/*
 * Starts the game when its screen is entered, and on leaving ends it before resetting the images
 * that it used.
 */
#include "game/modules/mini_game/SceneMiniGame.h"

#include "game/modules/mini_game/MiniGameMgr.h"
#include "ui/resources/UiResMgr.h"

void SceneMiniGame::onEnterScreen()
{
    MiniGameMgr::getInstance().startMiniGame(this);
}

void SceneMiniGame::onExitScreen()
{
    MiniGameMgr::getInstance().endMiniGame();
    UiResMgr::getInstance().enumlateImageInfo(&SceneMiniGame::onFreeUnusedImageInfo);
}

void SceneMiniGame::onFreeUnusedImageInfo(ImageInfo& image)
{
    const std::string& id = image.getId();
    // Both words must occur in the id, so other images are left alone.
    if (id.find("theme") != std::string::npos && id.find("mini_game") != std::string::npos)
        image.reset();
}

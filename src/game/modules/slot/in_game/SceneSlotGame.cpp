/*
 * Starts the three singletons that make up the slot screen, stacks them as its children, and
 * passes entering and leaving on to the machine.
 */
#include "game/modules/slot/in_game/SceneSlotGame.h"

#include "engine/TextureCache.h"
#include "game/modules/slot/in_game/PanelAutoSpinSetting.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/modules/slot/in_game/PanelSpinBar.h"
#include "ui/UiSystem.h"

bool SceneSlotGame::initialize()
{
    // The first failure skips the remaining calls, yet terminate() ends all three, so each must
    // bear being ended without having been initialized.
    if (!PanelSpinBar::initialize() || !PanelAutoSpinSetting::initialize() || !PanelSlotGame::initialize()) {
        terminate();
        return false;
    }
    // The order of adding is the order of stacking, with the spin bar last and so uppermost.
    addChild(&PanelSlotGame::getInstance());
    addChild(&PanelAutoSpinSetting::getInstance());
    PanelSpinBar::getInstance().adjustBoostLayer();
    addChild(&PanelSpinBar::getInstance());
    return true;
}

void SceneSlotGame::terminate()
{
    PanelSlotGame::terminate();
    PanelAutoSpinSetting::terminate();
    PanelSpinBar::terminate();
}

void SceneSlotGame::onExitScreen()
{
    PanelSlotGame::getInstance().onExitScreen();
}

void SceneSlotGame::onEnterScreen()
{
    PanelSlotGame::getInstance().onEnterScreen();
    UiSystem::getInstance().recycleTextures();
    engine::TextureCache::getInstance().removeUnused();
}

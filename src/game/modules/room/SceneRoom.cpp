/*
 * Ties the room panel to the life of its scene: it creates PanelRoom once, adds it as a child, and
 * passes entering and leaving the screen on to it.
 */
#include "game/modules/room/SceneRoom.h"

#include "game/modules/in_game/PanelBg.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/modules/room/PanelRoom.h"
#include "game/scene/SceneMgr.h"

bool SceneRoom::initialize()
{
    // Set before the work starts, so a call arriving during it is turned away too.
    if (std::exchange(m_initialized, true))
        return false;
    SceneSwitchAct::initialize();
    PanelRoom::initialize();
    addChild(&PanelRoom::getInstance());
    // The table must be listening before the first cards arrive.
    SceneMgr::getInstance().getScene(SCENE_IDS::GAME);
    return true;
}

void SceneRoom::terminate()
{
    PanelBg::terminate();
    PanelRoom::terminate();
}

void SceneRoom::onEnterScreen()
{
    PanelRoom::getInstance().onEnterScreen();
}

void SceneRoom::onExitScreen()
{
    PanelRoom::getInstance().onExitScreen();
}

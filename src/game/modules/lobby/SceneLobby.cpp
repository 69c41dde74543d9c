/*
 * Ties the lobby panel and the room transition to the lifetime of one screen, and hands the
 * screen's enter and exit on to the panel.
 */
#include "game/modules/lobby/SceneLobby.h"

#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/scene/SceneMgr.h"

bool SceneLobby::initialize()
{
    if (!PanelLobby::initialize())
        return false;
    addChild(&PanelLobby::getInstance());
    SceneSwitchAct::initialize();
    // Built now, so that the way into a room does not stutter.
    SceneMgr::getInstance().getScene(SCENE_IDS::ROOM);
    return true;
}

void SceneLobby::terminate()
{
    // The transition goes first, since its code reaches into the panel.
    SceneSwitchAct::terminate();
    PanelLobby::terminate();
}

void SceneLobby::onEnterScreen()
{
    PanelLobby::getInstance().onEnterScreen();
}

void SceneLobby::onExitScreen()
{
    PanelLobby::getInstance().onExitScreen();
}

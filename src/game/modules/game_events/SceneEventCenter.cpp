/*
 * Hosts the shared PanelEventCenter as its child and passes screen entry and exit on to it;
 * initialize must create the instance first.
 */
#include "game/modules/game_events/SceneEventCenter.h"

#include "game/modules/game_events/PanelEventCenter.h"

bool SceneEventCenter::initialize()
{
    return PanelEventCenter::initialize() && addChild(&PanelEventCenter::getInstance());
}

void SceneEventCenter::terminate()
{
    PanelEventCenter::terminate();
}

void SceneEventCenter::onEnterScreen()
{
    PanelEventCenter::getInstance().onEnterScreen();
}

void SceneEventCenter::onExitScreen()
{
    PanelEventCenter::getInstance().onExitScreen();
}

#include "game/modules/recharge/SceneRecharge.h"

#include "game/modules/recharge/PanelRecharge.h"

bool SceneRecharge::initialize()
{
    return PanelRecharge::initialize() && addChild(&PanelRecharge::getInstance());
}

void SceneRecharge::terminate()
{
    PanelRecharge::terminate();
}

void SceneRecharge::onEnterScreen()
{
    PanelRecharge::getInstance().onEnterScreen();
}

void SceneRecharge::onExitScreen()
{
    PanelRecharge::getInstance().onExitScreen();
}

#include "game/modules/mini_game/CrossSceneMgr.h"

#include "game/custom_controls/PanelMaskParticle.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/scene/SceneMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/IScreen.h"

CrossSceneMgr& CrossSceneMgr::getInstance()
{
    static CrossSceneMgr instance;
    return instance;
}

bool CrossSceneMgr::initialize()
{
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &CrossSceneMgr::onScreenSwitched);
    return true;
}

void CrossSceneMgr::onScreenSwitched(const SceneMgrEvent& event)
{
    if (event.sceneId == SCENE_IDS::LOADING || !assignIfChanged(m_screen, event.screen) || !PanelLobby::isInitialized())
        return;
    PanelLobby& lobby = PanelLobby::getInstance();
    PanelMaskParticle* mask = lobby.getPanelMaskParticle();
    mask->removeFromParent();
    if (event.sceneId == SCENE_IDS::SLOT_GAME && event.screen) {
        lobby.setParticleMaskViewState(false);
        event.screen->addChild(mask);
        CoordinateUtil::centerWindow(mask);
    }
}

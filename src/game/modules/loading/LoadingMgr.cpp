/*
 * Holds the destination, panel type, target and state text of the current loading, and passes
 * starts and speed-ups to the scene. The panels poll the target and text on their updates, so
 * setLoadingPercent just stores them.
 */
#include "game/modules/loading/LoadingMgr.h"

#include "game/modules/loading/SceneLoading.h"
#include "game/scene/SceneMgr.h"

LoadingMgr& LoadingMgr::getInstance()
{
    static LoadingMgr instance;
    return instance;
}

bool LoadingMgr::initialize()
{
    m_scene = dynamic_cast<SceneLoading*>(SceneMgr::getInstance().getScene(SCENE_IDS::LOADING));
    return true;
}

void LoadingMgr::startLoading(SCENE_IDS destination, LOADING_PANEL_TYPE panel)
{
    m_destination = destination;
    m_panelType = panel;
    SceneMgr::getInstance().switchSceneTo(SCENE_IDS::LOADING);
    if (m_scene)
        m_scene->startLoading(panel, destination);
}

void LoadingMgr::setLoadingPercent(float fraction, const std::string& state)
{
    m_target = fraction;
    m_state = state;
}

void LoadingMgr::endLoading(SCENE_IDS destination, LOADING_PANEL_TYPE panel)
{
    constexpr float kFinalSpeedUp = 5;
    m_destination = destination;
    m_panelType = panel;
    m_target = 1.0f;
    if (m_scene) {
        m_scene->startLoading(panel, destination);
        // Comes after startLoading because a panel that starts afresh sets its speed back to 1. At
        // 0.3 per second, a factor of 5 fills an empty bar in about 0.67 seconds.
        m_scene->setSpeedUp(kFinalSpeedUp);
    }
}

bool LoadingMgr::isLoading() const
{
    return SceneMgr::getInstance().getCurrSceneId() == SCENE_IDS::LOADING;
}

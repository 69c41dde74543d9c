/*
 * Keeps one current scene with a stack of sub-scenes over it, and shows the one in front. Scenes
 * come from the factory on first request and stay cached until `terminate`. A switch exits the
 * stack from the top, then the current scene, and enters the new one. A scene covered by a push is
 * not told to exit, and one uncovered by a pop is not told to enter.
 */
#include "game/scene/SceneMgr.h"

#include "base/LogUtil.h"
#include "game/app/Tables.h"
#include "ui/IScreen.h"
#include "ui/ParticleScreen.h"
#include "ui/UiSystem.h"

#include <algorithm>

SceneMgr& SceneMgr::getInstance()
{
    static SceneMgr instance(tables::createScene);
    return instance;
}

SceneMgr::SceneMgr(SceneFactory createScene) : m_createScene(std::move(createScene)) {}

SceneMgr::~SceneMgr() = default;

bool SceneMgr::initialize()
{
    // The member starts as LOADING, and a switch to the current id is refused; without this the
    // first switch to LOADING would do nothing.
    m_currSceneId = SCENE_IDS::NONE;
    return true;
}

void SceneMgr::terminate()
{
    UiSystem::getInstance().setCurrentScreen(nullptr);
    m_subScenes.clear();
    // The map is emptied first, so a scene that calls `getScene` while terminating cannot alter
    // the map being walked.
    for (auto& [id, scene] : std::exchange(m_scenes, {}))
        scene->terminate();
}

IScreen* SceneMgr::getScene(SCENE_IDS id)
{
    if (const auto cached = m_scenes.find(id); cached != m_scenes.end())
        return cached->second.get();
    std::unique_ptr<IScreen> scene = m_createScene(id);
    if (!scene)
        return nullptr;
    // A scene that fails is not cached, so the next request builds it anew.
    if (!scene->initialize()) {
        scene->terminate();
        return nullptr;
    }
    return m_scenes.emplace(id, std::move(scene)).first->second.get();
}

bool SceneMgr::switchSceneTo(SCENE_IDS id)
{
    LogUtil::debug("switch to the screen start%d", id);
    if (id == m_currSceneId)
        return false;

    // Null does not stop the switch: the old scenes are left and `id` becomes current with no
    // screen.
    IScreen* next = getScene(id);
    while (!m_subScenes.empty())
        exitTopSubScene();
    // Looked up without `getScene`, which would build a scene just to leave it.
    if (const auto previous = m_scenes.find(m_currSceneId); previous != m_scenes.end())
        previous->second->onExitScreen();
    UiSystem::getInstance().setCurrentScreen(next);
    if (next)
        next->onEnterScreen();

    m_lastSceneId = std::exchange(m_currSceneId, id);
    updateParticleScreen();
    dispatchEvent(SceneMgrEvent(next, id));
    LogUtil::debug("switch to the screen end %d", id);
    return true;
}

void SceneMgr::pushSubScene(SCENE_IDS id)
{
    if (id == m_currSceneId || isStacked(id))
        return;
    IScreen* scene = getScene(id);
    if (!scene)
        return;
    m_subScenes.push_back(id);
    UiSystem::getInstance().setCurrentScreen(scene);
    scene->onEnterScreen();
    dispatchEvent(SceneMgrEvent(scene, id));
    updateParticleScreen();
}

void SceneMgr::popSubScene(SCENE_IDS id)
{
    if (!isStacked(id))
        return;
    // With RECHARGE below EVENT_CENTER, popping RECHARGE exits EVENT_CENTER first, then RECHARGE.
    while (isStacked(id))
        exitTopSubScene();
    m_lastSceneId = id;
    if (IScreen* front = showFrontScene())
        dispatchEvent(SceneMgrEvent(front, getFrontSceneId()));
    updateParticleScreen();
}

bool SceneMgr::popSubScene()
{
    if (m_subScenes.empty())
        return false;
    exitTopSubScene();
    showFrontScene();
    updateParticleScreen();
    return true;
}

bool SceneMgr::isStacked(SCENE_IDS id) const
{
    return std::ranges::find(m_subScenes, id) != m_subScenes.end();
}

SCENE_IDS SceneMgr::getFrontSceneId() const
{
    return m_subScenes.empty() ? m_currSceneId : m_subScenes.back();
}

IScreen* SceneMgr::showFrontScene()
{
    IScreen* front = getScene(getFrontSceneId());
    UiSystem::getInstance().setCurrentScreen(front);
    return front;
}

void SceneMgr::exitTopSubScene()
{
    // Never null, as only scenes that were built get stacked.
    IScreen* top = getScene(m_subScenes.back());
    m_subScenes.pop_back();
    top->onExitScreen();
}

void SceneMgr::updateParticleScreen()
{
    UiSystem::getInstance().getParticleScreen()->setVisible(m_subScenes.empty());
}

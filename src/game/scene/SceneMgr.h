#pragma once

#include "base/IEventDispatcher.h"
#include "game/scene/SceneIds.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class IScreen;

/// Raised on SceneMgr when another scene has come to the front.
class SceneMgrEvent : public IEvent {
public:
    EVENT_ID(SCENE_TRANSITION_END);

    SceneMgrEvent(IScreen* front, SCENE_IDS frontId) : IEvent(SCENE_TRANSITION_END), screen(front), sceneId(frontId) {}

    IScreen* screen;  ///< Null when the scene could not be built.
    SCENE_IDS sceneId;
};

/// Builds each scene on first use, keeps it until exit, and decides which one the UI system shows.
///
/// Sub-scenes are stacked over the current scene and do not change the current scene id.
class SceneMgr : public IEventDispatcher {
public:
    /// Makes the scene of an id; null when there is none.
    using SceneFactory = std::function<std::unique_ptr<IScreen>(SCENE_IDS)>;

    static SceneMgr& getInstance();
    explicit SceneMgr(SceneFactory createScene);
    ~SceneMgr() override;

    bool initialize();
    void terminate();

    /// Null for an id that names no scene, or when the scene fails to initialise.
    IScreen* getScene(SCENE_IDS id);
    IScreen* getCurrScene() { return getScene(m_currSceneId); }
    SCENE_IDS getCurrSceneId() const { return m_currSceneId; }
    SCENE_IDS getLastSceneId() const { return m_lastSceneId; }
    /// What the player sees: the top sub-scene, or else the current scene.
    SCENE_IDS getFrontSceneId() const;

    /// Leaves every sub-scene and the current scene for `id`. False, and nothing happens, when `id` is current.
    bool switchSceneTo(SCENE_IDS id);
    /// Does nothing when `id` is current or already stacked.
    void pushSubScene(SCENE_IDS id);
    /// Leaves `id` and everything above it. Does nothing when `id` is not stacked.
    void popSubScene(SCENE_IDS id);
    /// Leaves the top sub-scene without raising an event. False when there is none.
    bool popSubScene();

private:
    bool isStacked(SCENE_IDS id) const;
    IScreen* showFrontScene();
    void exitTopSubScene();
    void updateParticleScreen();

    SceneFactory m_createScene;
    std::map<SCENE_IDS, std::unique_ptr<IScreen>> m_scenes;
    std::vector<SCENE_IDS> m_subScenes;  ///< The last is on top.
    SCENE_IDS m_currSceneId = SCENE_IDS::LOADING;
    SCENE_IDS m_lastSceneId = SCENE_IDS::LOADING;
};

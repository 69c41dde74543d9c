#pragma once

#include "base/IEventDispatcher.h"
#include "game/scene/SceneIds.h"

#include <string>

class SceneLoading;

/// Which of its two faces the loading scene shows.
enum class LOADING_PANEL_TYPE : int32_t {
    STARTUP = 0,  ///< PanelLoading: the logo, while the game starts.
    THEME = 1,    ///< PanelLoading2: a progress bar, while a theme or a mini game loads.
};

/// Drives the loading scene. Whoever is loading sets a target; the scene's bar creeps towards it and, once full,
/// gives way to the destination scene.
class LoadingMgr : public IEventDispatcher {
public:
    static constexpr float LOADING_PERCENT_START_GAME = 0.0f;
    static constexpr float LOADING_PERCENT_START_LOADING_PATCH_LIST = 0.2f;
    static constexpr float LOADING_PERCENT_START_PLATFORM_LOGIN = 0.5f;
    static constexpr float LOADING_PERCENT_END_PLATFORM_LOGIN = 0.69f;
    static constexpr float LOADING_PERCENT_START_LOGIN_SERVER_LOGIN = 0.7f;
    static constexpr float LOADING_PERCENT_END_LOGIN_SERVER_LOGIN = 0.79f;
    static constexpr float LOADING_PERCENT_START_GAME_SERVER_LOGIN = 0.8f;
    static constexpr float LOADING_PERCENT_END_GAME_SERVER_LOGIN = 0.89f;
    static constexpr float LOADING_PERCENT_RECEIVING_USER_INFO = 0.9f;
    static constexpr float LOADING_PERCENT_RECEIVING_THEME_INFO = 0.95f;

    static LoadingMgr& getInstance();

    bool initialize();
    void terminate() { m_scene = nullptr; }

    /// Switches to the loading scene. A panel that is already running keeps its progress.
    void startLoading(SCENE_IDS destination, LOADING_PANEL_TYPE panel);
    /// The fraction that the bar may reach, and the text shown with it (as it stands: translate it first).
    void setLoadingPercent(float fraction, const std::string& state);
    /// Fills the bar quickly; the destination follows half a second later.
    void endLoading(SCENE_IDS destination, LOADING_PANEL_TYPE panel);

    /// Whether the loading scene is the current one.
    bool isLoading() const;
    /// Null before initialize(), or when the scene could not be built.
    SceneLoading* getScene() const { return m_scene; }
    SCENE_IDS getDestination() const { return m_destination; }
    LOADING_PANEL_TYPE getCurrLoadingPanel() const { return m_panelType; }
    float getLoadingPercent() const { return m_target; }
    const std::string& getLoadingState() const { return m_state; }

private:
    SCENE_IDS m_destination = SCENE_IDS::LOADING;
    LOADING_PANEL_TYPE m_panelType = LOADING_PANEL_TYPE::THEME;
    float m_target = 1.0f;
    std::string m_state;
    SceneLoading* m_scene = nullptr;
};

#pragma once

#include "game/modules/loading/LoadingMgr.h"
#include "ui/IScreen.h"

#include <array>

class PanelLoadingBase;

/// Shows one of the two loading panels, and switches to the destination scene when that panel has filled up.
class SceneLoading : public IScreen {
public:
    bool initialize() override;
    void terminate() override {}

    void startLoading(LOADING_PANEL_TYPE panel, SCENE_IDS destination);
    /// Ends the current panel wherever its bar is.
    void endLoading(SCENE_IDS destination);
    /// Stops the bar where it stands; no scene follows.
    void abandonLoading();
    void setSpeedUp(float factor);

    /// Null for an unknown type, or when the panel's layout could not be read.
    PanelLoadingBase* getLoadingPanel(LOADING_PANEL_TYPE type) const;

protected:
    /// Nothing of its own: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SceneLoading>(); }

private:
    template <class LoadingPanel>
    PanelLoadingBase* createPanel(const std::string& layout);
    void onLoadingComplete();

    std::array<PanelLoadingBase*, 2> m_panels{};  ///< By type.
    LOADING_PANEL_TYPE m_panelType = LOADING_PANEL_TYPE::STARTUP;
    SCENE_IDS m_destination = SCENE_IDS::NONE;
};

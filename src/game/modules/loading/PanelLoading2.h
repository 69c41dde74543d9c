#pragma once

#include "game/modules/loading/PanelLoadingBase.h"

class Label;
class Picture;
class ProgressBarH;
class ThemeResMgrEvent;

/// The screen between the lobby and a theme: the theme's icon in a glow, above a progress bar.
class PanelLoading2 : public PanelLoadingBase {
public:
    bool postAttachedFromXml() override;
    void onEnterPanel() override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLoading2>(); }

private:
    void onLoadingStarted() override { onEnterPanel(); }
    void updatePercent(float shown, float dt, const std::string& state) override;
    void onThemeDownloadStart(ThemeResMgrEvent& event);

    Label* m_LblStatusInfo = nullptr;
    ProgressBarH* m_PbrProgress = nullptr;
    Panel* m_PanelParticle = nullptr;
    Picture* m_PicLogo = nullptr;
    bool m_hasGlow = false;
    int32_t m_shownSteps = -1;  ///< Of the bar, as last given to it.
};

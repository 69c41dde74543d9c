#pragma once

#include "ui/Panel.h"

#include <cstdint>

class PanelFrontBg;
class PanelThemeIntroduction;
class Picture;

/// Reads a slot theme's "in_game_bg.xml" for the sake of its three pieces. They are its children until the caller
/// moves or detaches them, and each is null when the layout lacks it.
class PanelSlotBg : public Panel {
public:
    /// Does nothing for the theme that it has already.
    void initTheme(int32_t themeId);
    bool postAttachedFromXml() override;

    Panel* getBackBgTemplate() const { return findChildAs<Panel>("m_PanelBg"); }
    PanelFrontBg* getFrontBgTemplate() const;
    PanelThemeIntroduction* getThemeIntroductionPanel() const;
    /// A slot theme has its title in the background.
    Picture* getPicTitle() const { return nullptr; }

private:
    int32_t m_themeId = 0;
};

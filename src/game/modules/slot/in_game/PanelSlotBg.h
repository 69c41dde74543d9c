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

    /// Puts the backdrop and the frame in the places of `back` and `front`, which then name them, and lends the frame
    /// `track` for its particles. Without a backdrop the machine keeps both of its own.
    void dressMachine(Panel*& back, Panel*& front, Panel* track) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelSlotBg>(); }

private:
    int32_t m_themeId = 0;
};

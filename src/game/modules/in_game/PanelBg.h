#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "ui/Panel.h"

class PanelBingo;

/// Holds the two templates of the current bingo theme: its background and its card. It is never on a screen, and the
/// first `initTheme` makes it.
class PanelBg : public Panel, public SharedWindow<PanelBg> {
public:
    PanelBg();
    ~PanelBg() override;

    /// Loads the room's theme; false when that is loaded already. A slot theme stands for the first room.
    static bool initTheme(int32_t roomId);

    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBg>(); }
    /// Both are null when the theme's layout lacks them, and die when another theme is loaded.
    [[nodiscard]] Panel* getBackBgTemplate() const { return m_PanelBg.get(); }
    [[nodiscard]] PanelBingo* getBingoTemplate() const { return m_PanelBingo.get(); }

private:
    std::unique_ptr<Panel> m_PanelBg;
    std::unique_ptr<PanelBingo> m_PanelBingo;
    int32_t m_resId = 0;
};

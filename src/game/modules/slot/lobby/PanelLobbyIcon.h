#pragma once

#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

#include <cstdint>

class Button;
class Label;
class Picture;
class ProgressBarH;

/// Raised by an icon on itself.
struct PanelLobbyIconEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(ICON_CLICKED);
};

/// One slot theme in the lobby's menu, with its lock, its download and its marks.
class PanelLobbyIcon : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Shows the record of HandlerSlotLobby that has this lobby id; 0 is a theme yet to come.
    void setThemeIconInfo(int32_t lobbyThemeId);
    int32_t getThemeId() const { return m_themeId; }
    int32_t getShowLobbyThemeId() const { return m_lobbyThemeId; }
    bool isShortcut() const { return m_shortcut; }

    /// From 0 to 1, where the bar goes away.
    void setLoadingProgress(float progress);

    /// Slides the level that unlocks the theme in, and after a while out again.
    void showUnlockCase(bool show);
    bool isShowing() const;
    /// Keeps that hint off an icon that is scaled, since its clipping does not scale.
    void updateBtnMaskSize();

protected:
    /// It draws as a panel does: the hint slides through its own position, and the light is a node.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLobbyIcon>(); }

private:
    void showPicture(int32_t resId);
    void showLock(const HandlerSlotLobby::THEME_INFO_SYNTHESIZE_tag& record);
    Point hiddenHintPosition() const;

    Button* m_BtnIcon = nullptr;
    ProgressBarH* m_PbrDownloadProgress = nullptr;
    Panel* m_PanelLock = nullptr;
    Panel* m_PanelCaseOther = nullptr;
    Panel* m_PanelCaseAction = nullptr;
    Label* m_LbCaseValue = nullptr;
    Panel* m_PanelCaseFbLogin = nullptr;
    Picture* m_PicUnlock = nullptr;
    Picture* m_PicRecommendBg = nullptr;

    int32_t m_lobbyThemeId = 0;
    int32_t m_themeId = 0;
    bool m_shortcut = false;
    Point m_hintPosition;
    ActionHandle m_hint{this};
};

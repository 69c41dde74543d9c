#pragma once

#include "engine/Ref.h"
#include "game/custom_controls/Carousel.h"
#include "game/modules/slot/lobby/PanelLobbyIcon.h"
#include "ui/Panel.h"

#include <cstdint>

class LobbyThemeParticle;
class PreLoadingMgrEvent;
struct HandlerSlotLobbyEvent;

/// Raised by the menu on itself when the player taps a theme that is unlocked.
class PanelThemeMenuEvent : public IEvent {
public:
    EVENT_ID(MENU_SELECTED);

    explicit PanelThemeMenuEvent(int32_t themeId) : IEvent(MENU_SELECTED), m_themeId(themeId) {}

    int32_t getThemeId() const { return m_themeId; }

private:
    int32_t m_themeId;
};

/// The lobby's scrolling row of slot themes, which follows HandlerSlotLobby. Icons shrink away from the middle.
///
/// In the layout, "m_PanelLobbyIcon" stands where the first icon does, and "m_PanelCoordH" marks the place and the
/// width of its neighbour.
class PanelThemeMenu : public Panel {
public:
    PanelThemeMenu();
    ~PanelThemeMenu() override;

    bool postAttachedFromXml() override;

    /// Rebuilds the row, and selects the theme that was entered last.
    void initGameLevel();
    /// Puts the light behind the theme's own icon, if it has one, and scrolls to it.
    void setSelectedTheme(int32_t themeId);
    /// Scrolls to the theme's first icon, or without one to the start.
    void showTargetTheme(int32_t themeId);
    void setThemeDownloadingProgress(int32_t themeId, float progress);

    /// The theme's own icon, not a shortcut; null for none.
    PanelLobbyIcon* findLobbyIcon(int32_t themeId) const;
    PanelLobbyIcon* findLobbyIconFromShowThemeId(int32_t lobbyThemeId) const;

protected:
    /// It draws as a panel does: what it shows is its row of icons.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelThemeMenu>(); }

private:
    void listen();
    void setSelectedSprite(PanelLobbyIcon* icon);
    void scaleIcons();

    void onIconClicked(PanelLobbyIcon& icon);
    void onThemeChanged(const HandlerSlotLobbyEvent& event);
    void onLevelChanged();
    void onLoadingProgress(const PreLoadingMgrEvent& event);

    Carousel<PanelLobbyIcon> m_carousel;
    PanelLobbyIcon* m_selected = nullptr;
    engine::Ref<LobbyThemeParticle> m_selectionLight;
};

#pragma once

#include "ui/Panel.h"

/// Raised by the bar on itself.
struct PanelToolBarEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(RESTORE_PANEL);  ///< After each of its buttons: the bar is to be put away.
    EVENT_ID(QUIT_GAME);
};

/// The table's drop-down menu.
class PanelToolBar : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelToolBar>(); }

private:
    void onBtnRestoreClicked();
    void onBtnLobbyClicked();
    void onBtnSettingClicked();
    void raise(std::string_view id) { dispatchEvent(PanelToolBarEvent(id)); }
};

#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "game/custom_controls/SoundPanel.h"
#include "ui/action/ActionHandle.h"

class Button;
class Picture;
class ToggleButton;

/// Raised by the drawer on itself.
struct PanelAutoSpinSetingEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(BTN_AUTO_SPIN_CLICKED);    ///< The handle; whoever listens decides whether the drawer moves.
    EVENT_ID(MENU_AUTO_SPIN_SELECTED);  ///< Only once automatic spins are unlocked.
    EVENT_ID(BTN_QUICK_SPIN_CHECKED);
    EVENT_ID(PANEL_POST_TOUCH_END);  ///< Nothing raises it.
};

/// The drawer at the right edge of the slot machine's screen that offers automatic and quick spins.
class PanelAutoSpinSetting : public SoundPanel, public SharedWindow<PanelAutoSpinSetting> {
public:
    bool onCreated();
    bool postAttachedFromXml() override;

    bool isQuickSpin() const;
    /// Of the handle.
    void setAutoSpinEnable(bool enable);
    /// Shows whether automatic spins are still locked.
    void setAutoSpinBtnState();

    bool isPanelOpen() const;
    // These do nothing while the drawer moves.
    void openPanel();
    void closePanel();
    void togglePanel();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelAutoSpinSetting>(); }

private:
    void slide(Point from, Point to);
    void onLimitlessSpinClicked();
    void onQuickSpinChecked();
    void raise(std::string_view id) { dispatchEvent(PanelAutoSpinSetingEvent(id)); }

    Button* m_BtnAutoSpins = nullptr;
    Picture* m_PicAutoLock = nullptr;
    ToggleButton* m_TogBtnQuickSpin = nullptr;
    Point m_openPosition;
    Point m_closedPosition;
    ActionHandle m_slide{this};
};

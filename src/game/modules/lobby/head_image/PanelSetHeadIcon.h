#pragma once

#include "base/WeakRef.h"
#include "ui/Panel.h"

class DynamicallyScrollContainer;
class SystemHeadIcon;

/// The avatar picker: a pop-up grid of the built-in heads and, for a bound account, its photo. It is modal without
/// dimming the screen, and a tap beside it closes it and still reaches what was tapped.
class PanelSetHeadIcon : public Panel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelSetHeadIcon>(); }
    bool postAttachedFromXml() override;

    void show();
    void hide();
    void toggle() { m_shown ? hide() : show(); }
    /// The button that calls `toggle`.
    void setToggleBtn(IWindow* button) { m_toggleBtn = button; }

protected:
    bool onKeyPressed(KEY_CODE code) override;

private:
    void createSystemHead();
    SystemHeadIcon* addCell();
    void updateSelLogoPos();
    void onSetHeadIcon(IEvent& event);
    void onTouchEndModalScreen();

    IWindow* m_PanelHeadCont = nullptr;
    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    std::vector<SystemHeadIcon*> m_cells;
    LayoutXml m_cellXml;
    Rect m_firstCell;
    Point m_pitch;
    Point m_screenPosition;
    WeakRef<IWindow> m_toggleBtn;
    bool m_shown = false;
};

#pragma once

#include "ui/Panel.h"
#include "ui/action/IAction.h"

#include <cstdint>

/// Raised by the introduction on itself.
struct PanelThemeIntroductionEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(THEME_INTRO_OPEN);   ///< It has slid in.
    EVENT_ID(THEME_INTRO_CLOSE);  ///< It has left its parent.
};

/// Presents a slot theme: slides down over the machine and stays until its button is tapped. It is only ever lent to
/// a parent.
class PanelThemeIntroduction : public Panel {
public:
    static const uint32_t ACT_OPEN;
    static const uint32_t ACT_CLOSE;

    bool postAttachedFromXml() override;

    /// Lies under `before` if that is a child of `parent`, and otherwise on top.
    void open(IWindow* parent, Point screenPosition, const IWindow* before);
    /// False when it is not open.
    bool close(bool animated);
    static void removeAllActions();

protected:
    /// It draws as a panel does: its content slides through its own position.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelThemeIntroduction>(); }

private:
    void runProtected(uint32_t id, ActionPtr action);
    void leave();

    Panel* m_PanelContent = nullptr;
    Point m_shownPosition;
    Point m_hiddenPosition;
};

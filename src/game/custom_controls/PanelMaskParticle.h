#pragma once

#include "ui/Panel.h"

/// The full-screen layer of the win celebrations. Its child "m_PanelMask" dims the screen and swallows touches.
class PanelMaskParticle : public Panel {
public:
    bool postAttachedFromXml() override;

    IWindow* getPanelMask() const { return m_PanelMask; }
    /// While the mask is hidden touches pass through the whole panel.
    void setMaskVisible(bool visible);
    /// 0 is the border of the slot machines, 1 the plain dimming; any other style changes nothing.
    void setMaskStyle(int style);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelMaskParticle>(); }

private:
    IWindow* m_PanelMask = nullptr;
};

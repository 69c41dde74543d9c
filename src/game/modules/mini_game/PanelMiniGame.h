#pragma once

#include "ui/CoordinateUtil.h"
#include "ui/Panel.h"

/// The empty panel that a mini game's script fills from a layout.
class PanelMiniGame : public Panel {
public:
    bool postAttachedFromXml() override
    {
        CoordinateUtil::centerWindow(this);
        return true;
    }
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelMiniGame>(); }
};

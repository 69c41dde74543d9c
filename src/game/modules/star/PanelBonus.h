#pragma once

#include "ui/Panel.h"

/// The membership's benefits: its n-th label shows the n-th text, or is hidden when there is none.
class PanelBonus : public Panel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBonus>(); }
    bool postAttachedFromXml() override;
};

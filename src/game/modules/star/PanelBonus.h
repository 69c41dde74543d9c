#pragma once

#include "ui/Panel.h"

/// The membership's benefits: its n-th label shows the n-th text, or is hidden when there is none.
class PanelBonus : public Panel {
public:
    bool postAttachedFromXml() override;
};

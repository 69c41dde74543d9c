#pragma once

#include "ui/widgets/Label.h"

/// One stretch of a `Marquee`'s text.
class MarqueeLabel : public Label {
protected:
    /// It draws as a label does.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MarqueeLabel>(); }
};

#pragma once

#include "ui/widgets/Label.h"

/// A label that a layout holds as the model of others.
class LabelTemplate : public Label {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<LabelTemplate>(); }
    [[nodiscard]] std::unique_ptr<LabelTemplate> clone() const { return cloneWindow(*this); }
};

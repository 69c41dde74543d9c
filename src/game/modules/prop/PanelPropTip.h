#pragma once

#include "ui/Panel.h"

#include <string_view>

class Label;

/// The bubble that describes a boost in the shop. It grows with its text.
class PanelPropTip : public Panel {
public:
    bool postAttachedFromXml() override;

    void setText(std::string_view text);

protected:
    /// It draws as a panel does: what it shows is its label, and its own size.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPropTip>(); }

private:
    Label* m_LblTip = nullptr;
    Size m_margins;  ///< How much larger the bubble is than its label.
};

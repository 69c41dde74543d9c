#pragma once

#include "ui/Panel.h"

class Label;

/// The panel in which the guide speaks.
class PanelNewbieText : public Panel {
public:
    bool postAttachedFromXml() override;

    void setText(const std::string& text);
    /// With `takeText` it reads what the guide's current step says.
    void showHint(bool show, bool takeText);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelNewbieText>(); }

private:
    Label* m_LblText = nullptr;
};

#pragma once

#include "ui/Panel.h"

class Label;
class Picture;

/// One icon of the pay table, and what it pays.
class PanelAwardRule : public Panel {
public:
    bool postAttachedFromXml() override;

    void setIcon(std::string_view piece);
    void setAwardRuleDes(std::string_view text);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelAwardRule>(); }

private:
    Picture* m_PicIcon = nullptr;
    Label* m_LbDes = nullptr;
};

#pragma once

#include "game/modules/newbie/NewbieScript.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

class Label;

/// The guide's bobbing arrow, with a bubble of text. Its child "m_PanelAnchor" marks the spot that it points at.
class PanelNewbie : public Panel {
public:
    using ORIENTATION = _ST_NEWBIE::ORIENTATION;

    bool postAttachedFromXml() override;

    void setTextOrientation(ORIENTATION orientation) { m_orientation = orientation; }
    void setText(const std::string& text);
    void setFontSize(int size);
    // Both take effect at the next `showHint`.
    void setArrowAdjustOffset(int x, int y) { m_arrowAdjust = {static_cast<float>(x), static_cast<float>(y)}; }
    void setTextAdjustOffset(int x, int y) { m_textAdjust = {static_cast<float>(x), static_cast<float>(y)}; }
    /// Moves the panel so that it points at `point`.
    void setPositionByPointPos(Point point) { setPosition(point - m_anchorHome); }

    /// With `takeText` the bubble reads what the guide's current step says.
    void showHint(bool show, bool takeText);
    void showText(bool shown) { m_PanelHint->setVisible(shown); }
    /// How far the arrow bobs.
    [[nodiscard]] Point getArrowPosOffset() const;

protected:
    /// It draws as a panel does: the arrow bobs and the bubble changes through their setters.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelNewbie>(); }

private:
    IWindow* m_PanelHint = nullptr;
    Label* m_LblText = nullptr;
    IWindow* m_PicArrow = nullptr;

    ORIENTATION m_orientation = ORIENTATION::LEFT;
    Point m_anchorHome;
    Point m_arrowHome;
    Point m_hintHome;
    Point m_arrowAdjust;
    Point m_textAdjust;
    ActionHandle m_bob{this};
};

#pragma once

#include "ui/Panel.h"

#include <cstdint>

class Label;
class Picture;

/// A boost in the shop, with the number that the player owns. It is faint while there are none.
class PanelPropIcon : public Panel {
public:
    bool postAttachedFromXml() override;

    void setPropId(int32_t id);
    int32_t getPropId() const { return m_propId; }
    /// Shows the present count.
    void updateProp();
    void setEmptyState(bool empty) { setAlpha(empty ? 0.5f : 1); }

    Picture* getPicture() const { return m_PicPropBg; }

protected:
    /// It draws as a panel does: what it shows is its children, and its own alpha.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPropIcon>(); }

private:
    Picture* m_PicPropBg = nullptr;
    Label* m_LblCounts = nullptr;
    int32_t m_propId = 0;
};

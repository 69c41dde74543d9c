#pragma once

#include "ui/Panel.h"

class Label;
class Picture;

/// An item that an exchange needs, with how many the player has and the sign that follows it. A touch shows where the
/// item drops.
class PanelCommonExchangeItem : public Panel {
public:
    bool postAttachedFromXml() override;

    void setItemId(int32_t itemId);
    void setNeedCount(int32_t count);
    /// The last item is followed by an equals sign, the others by a plus.
    void setIsEnd(bool last);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonExchangeItem>(); }
    void onTouchEnd(Point point) override;

private:
    void updateItemCount();

    Picture* m_PicType = nullptr;
    Label* m_LblCount = nullptr;
    Picture* m_PicSperator = nullptr;
    int32_t m_itemId = 0;
    int32_t m_needCount = 0;
};

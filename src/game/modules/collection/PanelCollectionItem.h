#pragma once

#include "ui/Panel.h"

class Label;
class Picture;

/// A collection item's icon and how many the player owns. The icon is grey while there is none.
class PanelCollectionItem : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCollectionItem>(); }

    /// 0 forgets the item and leaves the look as it is.
    void setItemId(int32_t itemId);
    [[nodiscard]] int32_t getItemId() const { return m_itemId; }
    [[nodiscard]] Picture* getPicIcon() const { return m_PicIcon; }
    /// Reads the count again; nothing else does.
    void updateItemCount();

private:
    int32_t m_itemId = 0;
    Picture* m_PicIcon = nullptr;
    Label* m_LblCount = nullptr;
};

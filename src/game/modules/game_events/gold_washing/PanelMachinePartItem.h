#pragma once

#include "ui/Panel.h"

class Label;
class Picture;

/// A part that a machine needs, and how many of it the player holds: in red while they are too few.
class PanelMachinePartItem : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Shows from the next `setPartId` on.
    void setNeedCount(int32_t count) { m_needCount = count; }
    void setPartId(int32_t partId);
    /// 0 for an empty cell.
    [[nodiscard]] int32_t getPartId() const { return m_partId; }
    void reset();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelMachinePartItem>(); }

private:
    void updatePartsCount();

    Picture* m_PicPart = nullptr;
    Label* m_LblCount = nullptr;
    int32_t m_partId = 0;
    int32_t m_needCount = 0;
};

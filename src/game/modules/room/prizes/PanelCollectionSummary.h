#pragma once

#include "ui/Panel.h"

#include <array>

class PanelCollectionItem;

/// The small album in which the room screen shows a set's items.
class PanelCollectionSummary : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Shows that set with the counts of this moment; an unknown one changes nothing.
    void initGroup(int32_t collectId);
    /// Null for an item that is not shown.
    [[nodiscard]] PanelCollectionItem* getItemByItemId(int32_t itemId) const;

protected:
    /// It draws as a panel does: what it shows is its items.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCollectionSummary>(); }

private:
    std::array<PanelCollectionItem*, 6> m_items{};
};

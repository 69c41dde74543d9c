#pragma once

#include "game/modules/common/PanelCommonRewadItem.h"

#include <span>

class ScrollContainer;

/// A row of rewards, which scrolls when they do not fit. Its layout has "m_ScrollContainer", and in that the first
/// item, "m_PanelRewardTemplate", and the place of the second, "m_PanelRewardCoorH".
class PanelCommonRewardLst : public Panel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonRewardLst>(); }
    bool postAttachedFromXml() override;

    void setRewardLst(std::span<const _ST_REWARD> rewards);
    /// Null for an item that no list has needed yet.
    [[nodiscard]] PanelCommonRewadItem* getItem(int32_t index) const;
    /// `getItem`, but the next item is made when it is asked for.
    PanelCommonRewadItem* createItem(int32_t index);
    /// The pop-in of the whole row; null when there is no item at `index`.
    [[nodiscard]] engine::Ref<TimeLine> createATL(int32_t index);

private:
    ScrollContainer* m_ScrollContainer = nullptr;
    std::unique_ptr<PanelCommonRewadItem> m_PanelRewardTemplate;
    std::vector<std::unique_ptr<PanelCommonRewadItem>> m_items;
    float m_step = 0;
};

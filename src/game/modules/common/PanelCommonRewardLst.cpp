/*
 * Lays rewards out in a scrolling row. The layout's template item is detached once and then cloned
 * as needed; the clones stay in m_items and are used again for later lists.
 */
#include "game/modules/common/PanelCommonRewardLst.h"

#include "game/modules/common/ScrollRow.h"
#include "game/utils/LayoutMarker.h"
#include "ui/widgets/ScrollContainer.h"

bool PanelCommonRewardLst::postAttachedFromXml()
{
    m_ScrollContainer = requireChild<ScrollContainer>("m_ScrollContainer");
    auto* model = m_ScrollContainer->requireChild<PanelCommonRewadItem>("m_PanelRewardTemplate");
    // The distance between neighbours: a template at x 10 and a marker at x 130 give 120.
    m_step = takeMarker(*m_ScrollContainer, "m_PanelRewardCoorH").x - model->getPosition().x;
    m_PanelRewardTemplate = m_ScrollContainer->detachChild(model);
    return true;
}

void PanelCommonRewardLst::setRewardLst(std::span<const _ST_REWARD> rewards)
{
    // This only empties the container. The items themselves are owned by m_items and are added
    // again below.
    m_ScrollContainer->removeAllChildren();
    float width = 0;
    for (int32_t index = 0; const _ST_REWARD& reward : rewards) {
        PanelCommonRewadItem* item = createItem(index++);
        if (!item)
            break;
        item->setReward(reward);
        item->setPosition(m_PanelRewardTemplate->getPosition() + Point{width, 0});
        m_ScrollContainer->addChild(item);
        width += m_step;
    }
    fitRow(*m_ScrollContainer, width);
}

PanelCommonRewadItem* PanelCommonRewardLst::getItem(int32_t index) const
{
    return index >= 0 && index < std::ssize(m_items) ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

PanelCommonRewadItem* PanelCommonRewardLst::createItem(int32_t index)
{
    // Only the index just past the end makes a new item, so items must be asked for in order: with
    // two made, 2 creates the third and 3 gives null.
    if (index == std::ssize(m_items) && m_PanelRewardTemplate)
        m_items.push_back(m_PanelRewardTemplate->clone());
    return getItem(index);
}

engine::Ref<TimeLine> PanelCommonRewardLst::createATL(int32_t index)
{
    return getItem(index) ? PanelCommonRewadItem::createPopIn(*this) : nullptr;
}

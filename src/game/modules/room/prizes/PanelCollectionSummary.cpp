/*
 * Maps a collection set onto six fixed item panels and finds a panel again by its item id.
 */
#include "game/modules/room/prizes/PanelCollectionSummary.h"

#include "base/Format.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/collection/PanelCollectionItem.h"

#include <algorithm>

bool PanelCollectionSummary::postAttachedFromXml()
{
    for (size_t index = 0; index < m_items.size(); ++index)
        m_items[index] = requireChild<PanelCollectionItem>(strformat("m_Panel%d", index));
    return true;
}

void PanelCollectionSummary::initGroup(int32_t collectId)
{
    const auto* group = HandlerCollection::getInstance().getCollectionInfoByCollectId(collectId);
    if (!group)
        return;
    for (size_t index = 0; index < m_items.size(); ++index) {
        const bool used = index < group->itemIds.size();
        m_items[index]->setVisible(used);
        // Id 0 marks an unused panel and wipes the one from the previous set: a set of four leaves
        // panels 4 and 5 hidden with 0.
        m_items[index]->setItemId(used ? group->itemIds[index] : 0);
    }
}

PanelCollectionItem* PanelCollectionSummary::getItemByItemId(int32_t itemId) const
{
    const auto item = std::ranges::find(m_items, itemId, &PanelCollectionItem::getItemId);
    // An id of 0 would match an unused panel, so it is refused.
    return itemId != 0 && item != m_items.end() ? *item : nullptr;
}

/*
 * Shows one collection item as an icon and a count, both read from HandlerCollection when an item
 * is set; updateItemCount reads the count again.
 */
#include "game/modules/collection/PanelCollectionItem.h"

#include "game/modules/collection/HandlerCollection.h"
#include "game/utils/StringFormater.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelCollectionItem::postAttachedFromXml()
{
    m_PicIcon = requireChild<Picture>("m_PicIcon");
    m_LblCount = requireChild<Label>("m_LblCount");
    return true;
}

void PanelCollectionItem::setItemId(int32_t itemId)
{
    m_itemId = itemId;
    if (itemId == 0)
        return;
    updateItemCount();
    m_PicIcon->setPieceInfo(HandlerCollection::getInstance().getItemPieceId(itemId));
}

void PanelCollectionItem::updateItemCount()
{
    // Id 0 counts as none without asking the handler, so a call after the item was forgotten
    // disables the icon.
    const int32_t count = m_itemId != 0 ? HandlerCollection::getInstance().getCollectionItemCountById(m_itemId) : 0;
    m_PicIcon->setEnable(count != 0);
    m_LblCount->setText(StringFormater::strFormatCount(count));
}

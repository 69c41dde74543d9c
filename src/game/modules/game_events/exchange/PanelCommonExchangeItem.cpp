/*
 * Fills one item cell of an exchange row. The setters may come in either order once the children
 * are bound, since each stores or shows its value and then recounts through `updateItemCount`. A
 * count change announced by the exchange handler takes the same path, so the number and its colour
 * are worked out in one place.
 */
#include "game/modules/game_events/exchange/PanelCommonExchangeItem.h"

#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gold_washing/DialogBuyComponent.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/TextColor.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelCommonExchangeItem::postAttachedFromXml()
{
    m_PicType = requireChild<Picture>("m_PicType");
    m_LblCount = requireChild<Label>("m_LblCount");
    m_PicSperator = requireChild<Picture>("m_PicSperator");
    HandlerCommonExchange::getInstance().registerEvent(HandlerCommonExchangeEvent::EVENT_UPDATE_ITEM_COUNTS, this,
                                                       &PanelCommonExchangeItem::updateItemCount);
    return true;
}

void PanelCommonExchangeItem::setItemId(int32_t itemId)
{
    m_itemId = itemId;
    m_PicType->setPieceInfo(HandlerCommonExchange::getInstance().getPieceIdByItemId(itemId));
    updateItemCount();
}

void PanelCommonExchangeItem::setNeedCount(int32_t count)
{
    m_needCount = count;
    updateItemCount();
}

void PanelCommonExchangeItem::setIsEnd(bool last)
{
    m_PicSperator->setPieceInfo(last ? PieceInfoID::ICON_FLAG_EQUAL_SIGN : PieceInfoID::ICON_FLAG_PLUS);
}

void PanelCommonExchangeItem::updateItemCount()
{
    const int32_t owned = HandlerCommonExchange::getInstance().getItemCountByItemId(m_itemId);
    // With a need of 5, owning 3 shows red and owning 5 shows white. A need of 0, as before
    // `setNeedCount`, shows red however many are owned.
    const bool enough = m_needCount != 0 && owned >= m_needCount;
    m_LblCount->setInt(owned);
    m_LblCount->setColorStyle(enough ? TextColor::TEXT_COLOR_WHITE : TextColor::TEXT_COLOR_RED);
}

void PanelCommonExchangeItem::onTouchEnd(Point)
{
    DialogBuyComponent& dialog = DialogBuyComponent::getInstance();
    // The dialog must be shown first, because it fills in nothing until it is initialized.
    dialog.show();
    dialog.setupUi(m_itemId);
}

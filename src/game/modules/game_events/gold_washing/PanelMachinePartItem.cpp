/*
 * Shows one part's picture and the number held, in red while that is short of the need. The need
 * is set before the part id, and the handler's part events then redraw the count.
 */
#include "game/modules/game_events/gold_washing/PanelMachinePartItem.h"

#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/utils/TextColor.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelMachinePartItem::postAttachedFromXml()
{
    m_PicPart = requireChild<Picture>("m_PicPart");
    m_LblCount = requireChild<Label>("m_LblCount");
    // The second event names one part, but no filter is needed: each cell just reads its own count
    // again.
    for (const std::string_view id : {HandlerGoldWashingEvent::EVENT_INIT_GOLD_WASHING_ITEM,
                                      HandlerGoldWashingEvent::EVENT_UPDATE_GOLD_WASHING_ITEM})
        HandlerGoldWashing::getInstance().registerEvent(id, this, &PanelMachinePartItem::updatePartsCount);
    return true;
}

void PanelMachinePartItem::setPartId(int32_t partId)
{
    m_partId = partId;
    const HandlerGoldWashing::PART_CFG_tag* part = HandlerGoldWashing::getInstance().findComponentCfgById(partId);
    m_PicPart->setPieceInfo(part ? part->imageId : "null");
    m_PicPart->setVisible(true);
    m_LblCount->setVisible(true);
    updatePartsCount();
}

void PanelMachinePartItem::reset()
{
    // Id 0 marks the cell as empty; part events still arrive and update the hidden label.
    m_partId = 0;
    m_PicPart->setVisible(false);
    m_LblCount->setVisible(false);
}

void PanelMachinePartItem::updatePartsCount()
{
    const int32_t held = HandlerGoldWashing::getInstance().getPartCountById(m_partId);
    m_LblCount->setInt(held);
    // With 3 needed, 2 held is red and 3 is white.
    m_LblCount->setColorStyle(held < m_needCount ? TextColor::TEXT_COLOR_RED : TextColor::TEXT_COLOR_WHITE);
}

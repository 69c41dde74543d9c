/*
 * Binds one purchase option and turns a tap on its button into an event for the page that holds
 * it; setCardNum() sets its picture and total price.
 */
#include "game/modules/room/buying/PanelCardInfo.h"

#include "base/Format.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

bool PanelCardInfo::postAttachedFromXml()
{
    Button* mask = requireChild<Button>("m_BtnMask");
    m_LblCash = mask->requireChild<Label>("m_LblCash");
    m_PicCard = mask->requireChild<Picture>("m_PicCard");
    mask->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                        [this] { dispatchEvent(PanelCardInfoEvent(PanelCardInfoEvent::EVENT_CLICK_BUTTON)); });
    return SoundPanel::postAttachedFromXml();
}

void PanelCardInfo::setCardNum(int32_t count)
{
    m_count = count;
    m_PicCard->setPieceInfo(strformat("formal_icon_card%d", count));
    // Widened before multiplying, so 8 cards at 300,000,000 give 2,400,000,000, which 32 bits
    // signed could not hold.
    m_LblCash->setInt64(int64_t{count} * HandlerRoom::getInstance().getCardPrice());
}

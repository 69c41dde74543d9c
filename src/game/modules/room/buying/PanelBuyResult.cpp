/*
 * Shows the number of cards the player holds and changes the tip every ten seconds while the page
 * is open. setupUi() fills in the cards, and the tip timer runs from entering the page to leaving
 * it.
 */
#include "game/modules/room/buying/PanelBuyResult.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr float kSecondsPerTip = 10;

}  // namespace

bool PanelBuyResult::postAttachedFromXml()
{
    m_LblTips = requireChild<Label>("m_Panel1/m_LblTips");
    m_LblBuyCards = requireChild<Label>("m_PanelBuyCard/m_LblBuyCards");
    m_PicBuyCard = requireChild<Picture>("m_PanelBuyCard/m_PicBuyCard");
    // Stopping and starting again shows a new tip at once and gives it a full ten seconds, instead
    // of what was left of the last one's time.
    requireChild<Button>("m_Panel1/m_BtnMask")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        startRandomTips(false);
        startRandomTips(true);
    });
    return true;
}

void PanelBuyResult::setupUi()
{
    const int32_t count = HandlerRoom::getInstance().getCardNum();
    m_PicBuyCard->setPieceInfo(strformat("formal_icon_card%d", count));
    m_LblBuyCards->setText(strformat(locateGetTranslation("%d CARDS"), count));
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp())
        guide.doNewbieHelpStep(HandlerNewbie::STEP_CARD_BOUGHT);
}

// An id of 0 means no timer, so a second start is ignored. The first tip is set directly, since
// the timer's first call comes an interval later.
void PanelBuyResult::startRandomTips(bool on)
{
    TimerDispatcher& timers = TimerDispatcher::getInstance();
    if (!on) {
        timers.unScheduleTimerFunction(std::exchange(m_tipTimerId, 0));
    } else if (m_tipTimerId == 0) {
        m_tipTimerId = timers.scheduleTimerFunction(this, &PanelBuyResult::updateRandomTip, kSecondsPerTip,
                                                    TimerDispatcher::kForever);
        updateRandomTip();
    }
}

void PanelBuyResult::updateRandomTip()
{
    const HandlerRoom::ROOM_TIP_tag* tip = HandlerRoom::getInstance().getRandomRoomTip();
    // With no tip to show, the label is emptied rather than left with the last one.
    m_LblTips->setText(tip ? tip->text : "");
}

/*
 * Shows the pool, the winners and the price of a round, and passes the play button on to
 * HandlerJackpot. A new config event refreshes everything through setupUi, while a change of
 * tickets runs updateTickets alone and leaves the winner list as it is. The panel keeps no copy of
 * the numbers but reads them from the handler at each refresh.
 */
#include "game/modules/in_game/jackpot/PanelEnterJackpot.h"

#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/in_game/jackpot/PanelJackpotList.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

bool PanelEnterJackpot::postAttachedFromXml()
{
    m_PanelJackpotLst = requireChild<PanelJackpotList>("m_PanelJackpotLst");
    m_LblNeedTickets = requireChild<Label>("m_BtnPlay/m_LblNeedTickets");
    m_PicTicketType = requireChild<Picture>("m_BtnPlay/m_PicTicketType");
    m_LblTotalJackpots = requireChild<Label>("m_Panel1/m_LblTotalJackpots");
    m_LblHasTickets = requireChild<Label>("m_Panel1/m_LblHasTickets");

    requireChild<Button>("m_BtnPlay")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelEnterJackpot::onBtnPlayClicked);
    requireChild<Button>("m_Panel1/m_BtnGetCard")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] {
        onBtnGetTicketClicked();
    });
    HandlerJackpot& jackpot = HandlerJackpot::getInstance();
    jackpot.registerEvent(HandlerJackpotEvent::EVENT_UPDATE_JACKPOT_INFO, this, &PanelEnterJackpot::setupUi);
    jackpot.registerEvent(HandlerJackpotEvent::EVENT_UPDATE_JACKPOT_STATE, this, &PanelEnterJackpot::updateTickets);
    return SoundPanel::postAttachedFromXml();
}

void PanelEnterJackpot::setupUi()
{
    m_PanelJackpotLst->setupUi(HandlerJackpot::getInstance().getPlayerRankInfo());
    updateTickets();
}

void PanelEnterJackpot::updateTickets()
{
    const HandlerJackpot& jackpot = HandlerJackpot::getInstance();
    m_LblHasTickets->setInt(jackpot.getTotalTicketsNum());
    m_LblTotalJackpots->setText(CoinsUtil::format9DigitsCoinsStr(jackpot.getJackpotPoolNum()));

    // The second test is needed because hasTickets is also true when no tickets are asked for: 0
    // held against 0 needed passes. The price is then shown in cash. With 5 held and 3 needed, the
    // button shows 3 and the ticket icon.
    const bool byTicket = jackpot.hasTickets() && jackpot.getNeedTicketsNum() != 0;
    m_LblNeedTickets->setInt(byTicket ? jackpot.getNeedTicketsNum() : jackpot.getNeedCashNum());
    m_PicTicketType->setPieceInfo(byTicket ? PieceInfoID::ICON_JACKPOT_TICKET : PieceInfoID::ICON_CASH);
}

void PanelEnterJackpot::onBtnPlayClicked()
{
    // The event and the sound follow only a request that was really sent; requestPlay has already
    // dealt with a player short of cash.
    if (!HandlerJackpot::getInstance().requestPlay())
        return;
    dispatchEvent(PanelCardInfoEvent(PanelCardInfoEvent::EVENT_CLICK_BUY_CARD));
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_BUY_CARD);
}

void PanelEnterJackpot::onBtnGetTicketClicked()
{
    PanelEventCenter::open(EventMode::RED_GEM);
}

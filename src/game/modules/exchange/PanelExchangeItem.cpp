/*
 * Shows one offer as a button with a price, an amount and two icons, and sends the exchange
 * request when it is clicked. The type and price set by setExchangeInfo serve both as the content
 * of the request and as the key by which the row later recognises its own result. A result that
 * brought coins is announced to HandlerRole and then shown as coins flying to the lobby's top bar.
 */
#include "game/modules/exchange/PanelExchangeItem.h"

#include "game/custom_controls/PanelTopRoleInfo.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/role/HandlerRole.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

bool PanelExchangeItem::postAttachedFromXml()
{
    m_BtnExchange = requireChild<Button>("m_BtnExchange");
    m_LblCounts = m_BtnExchange->requireChild<Label>("m_LblCounts");
    m_LblPrice = m_BtnExchange->requireChild<Label>("m_LblPrice");
    m_PicIconFrom = m_BtnExchange->requireChild<Picture>("m_PicIconFrom");
    m_PicIconTo = m_BtnExchange->requireChild<Picture>("m_PicIconTo");
    m_PicIconFrom->setWindowState(WINDOW_STATE_VIRTUAL, true);

    // The type and price are read at the moment of the click, so this single registration stays
    // right when the row is given another offer.
    m_BtnExchange->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                 [this] { HandlerRole::getInstance().requestExchangeCurrency(m_type, m_price); });
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::EXCHANGE_CURRENCY_RESULT, this,
                                             &PanelExchangeItem::onExchangeResult);
    return true;
}

void PanelExchangeItem::setExchangeInfo(ExchangeKind type, int32_t price, int32_t amount)
{
    // The direction decides both icons: GemsToCoins shows cash turning into coins, and the other
    // kind shows the reverse.
    const bool forCoins = type == ExchangeKind::GemsToCoins;
    m_type = type;
    m_price = price;
    m_PicIconFrom->setPieceInfo(forCoins ? PieceInfoID::ICON_CASH : PieceInfoID::ICON_COIN);
    m_PicIconTo->setPieceInfo(forCoins ? PieceInfoID::ICON_COIN : PieceInfoID::ICON_CASH);
    m_LblCounts->setText(CoinsUtil::format9DigitsCoinsStr(amount));
    m_LblPrice->setText(CoinsUtil::format9DigitsCoinsStr(price));
}

void PanelExchangeItem::enableExchangeBtn(bool enable)
{
    m_BtnExchange->setEnable(enable);
}

// Every row hears every result, and exactly one may add the coins: not one of the other direction with the same
// price, nor a hidden one that still holds an earlier offer.
void PanelExchangeItem::onExchangeResult(const HandlerRoleEvent& event)
{
    const bool mine = isVisible() && event.exchangeType == m_type && event.exchangeKey == m_price;
    // Bought gems end here: this row neither adds them for display nor lets them fly.
    if (!mine || m_type != ExchangeKind::GemsToCoins)
        return;
    HandlerRole::getInstance().setAddCoinsForDisplay(event.exchangeAmount, true);
    const Point to = PanelLobby::getInstance().getPanelTopRoleInfo().getPicCoinCenterPos();
    // Both ends are positions in the UI and have to be converted, as the particles are placed in
    // scene coordinates.
    FlyCoinParticle::create(CoordinateUtil::uiPosition2ScenePosition(m_PicIconTo->getScreenPositionCenter()),
                            CoordinateUtil::uiPosition2ScenePosition(to), event.exchangeAmount,
                            UiSystem::getInstance().getParticleScreen());
}

/*
 * Shows a recharge offer on a row and requests its purchase on a click. The product id kept by
 * setRechargeOrderInfo links the two, so a reused row buys the offer it was last given.
 */
#include "game/modules/star/PanelStarBenefit.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/utils/CoinsUtil.h"
#include "ui/widgets/Button.h"

bool PanelStarBenefit::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    m_LblDays = requireChild<Label>("m_LblDays");
    m_LblFree = requireChild<Label>("m_PanelFree/m_LblFree");
    m_LblPrice = requireChild<Label>("m_LblPrice");
    requireChild<Button>("m_BtnBuy")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelStarBenefit::onBuyClicked);
    return true;
}

void PanelStarBenefit::setRechargeOrderInfo(const HandlerRecharge::Offer& offer)
{
    m_productId = offer.productId;
    // The format string itself is translated, so each translation has to keep a placeholder that
    // fits the price.
    m_LblPrice->setText(strformat(locateGetTranslation("$%0.2f"), offer.price));
    m_LblDays->setText(strformat(locateGetTranslation("%d Days"), offer.creditRate));
    m_LblFree->setText(CoinsUtil::formatCoinsStr(offer.amount));
}

void PanelStarBenefit::onBuyClicked()
{
    if (!m_productId.empty())
        HandlerRecharge::getInstance().requestBilling(m_productId);
}

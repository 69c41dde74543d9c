/*
 * Offers the special gift and the old one from the shop's sale list. Opening the dialog requests
 * the list and disables both offers under a loading picture; the list's arrival fills them in and
 * enables them, and a billing response with code 0 closes the dialog.
 */
#include "game/modules/star/DialogSpecialGifts.h"

#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/star/PanelStarBenefit.h"
#include "game/utils/TimeUtil.h"

namespace {

constexpr float kCrossAngle = 0.2616667f;

Matrix halfBrightness()
{
    // The factor 0.5 lies on the diagonal, and the last element goes back to 1, so the colours are
    // halved while the alpha stays: white (1, 1, 1, 1) becomes (0.5, 0.5, 0.5, 1).
    Matrix matrix(0.5f);
    matrix[3][3] = 1;
    return matrix;
}

}  // namespace

bool DialogSpecialGifts::onInitialized()
{
    m_PanelBenefitTemplate = requireChild<PanelStarBenefit>("m_PanelBenefitTemplate");
    m_PanelOldTemplate = requireChild<PanelStarBenefit>("m_PanelOldTemplate");
    m_PanelOldTemplate->requireChild("m_BtnBuy")->setColorTransform(halfBrightness());
    m_PanelOldTemplate->setWindowState(WINDOW_STATE_VIRTUAL, true);
    requireChild("m_PicLeftCross")->setRotation(-kCrossAngle);
    requireChild("m_PicRightCross")->setRotation(kCrossAngle);
    m_PicLoading = requireChild("m_PicLoading");
    m_PicLoading->setVisible(false);

    HandlerRecharge& shop = HandlerRecharge::getInstance();
    shop.registerEvent(HandlerRechargeEvent::EVENT_RECEIVE_RECHARGE_INFO, this, &DialogSpecialGifts::onSaleList);
    shop.registerEvent(HandlerRechargeEvent::EVENT_BILLING_RESPONSE, this, &DialogSpecialGifts::onBillingResponse);
    return true;
}

void DialogSpecialGifts::onShow()
{
    HandlerRecharge::getInstance().startLoadingSaleList();
    // Stored on every opening, whether or not a gift is bought.
    GameSettingMgr::getInstance().setInt64(GAME_SETTING::LAST_GIFT_TIME, TimeUtil::getLocalTimeOfDay());
    setLoading(true);
}

void DialogSpecialGifts::setLoading(bool loading)
{
    m_PanelBenefitTemplate->setEnable(!loading);
    m_PanelOldTemplate->setEnable(!loading);
    m_PicLoading->setVisible(loading);
    if (loading)
        showLoadingParticle(m_PicLoading);
    else
        hideLoadingParticle();
}

void DialogSpecialGifts::onSaleList()
{
    // Both panels get their orders before setLoading() enables them, so they do not take input
    // with the previous offer.
    m_PanelBenefitTemplate->setRechargeOrderInfo(HandlerRecharge::getInstance().getSpecialGift());
    m_PanelOldTemplate->setRechargeOrderInfo(HandlerRecharge::getInstance().getSpecialOldGift());
    setLoading(false);
}

void DialogSpecialGifts::onBillingResponse(const HandlerRechargeEvent& event)
{
    // With another code the dialog stays open, and the offers can still be used.
    if (event.code == 0)
        close();
}

#include "game/modules/recharge/PanelRechargeItem.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/StringUtil.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/CoordinateUtil.h"
#include "ui/widgets/Picture.h"

#include <algorithm>

namespace {

constexpr std::string_view kNoPercent = "-";

/// 0 where a sale list's numbers are so absurd that the product does not fit.
int64_t percentOf(int64_t amount, int64_t percent)
{
    int64_t product = 0;
    return __builtin_mul_overflow(amount, percent, &product) ? 0 : product / 100;
}

}  // namespace

bool PanelRechargeItem::postAttachedFromXml()
{
    m_PicPercent = requireChild<Picture>("m_PicPercent");
    m_LblPercent = requireChild<Label>("m_PicPercent/m_LblPercent");
    m_LblCoinsFinal = requireChild<Label>("m_LblCoinsFinal");
    m_LblMoney = requireChild<Label>("m_LblMoney");
    m_PicHot = requireChild<Picture>("m_PicHot");
    m_LblCoin = requireChild<Label>("m_LblCoin");
    m_PicLine = requireChild<Picture>("m_PicLine");
    m_PanelAdditional = requireChild("m_PanelAdditional");
    m_LblAdditional = requireChild<Label>("m_PanelAdditional/m_LblAdditional");
    m_PicCash = requireChild<Picture>("m_PicCash");
    m_PanelAlign = requireChild("m_PanelAlign");
    m_PicHot->setVisible(false);
    m_PanelAdditional->setVisible(false);

    registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                  [this] { HandlerRecharge::getInstance().requestBilling(m_productId); });
    HandlerRecharge::getInstance().registerEvent(HandlerRechargeEvent::FIRST_RECHARGE_BONUS, this,
                                                 &PanelRechargeItem::updateFirstChargeBonus);
    return true;
}

void PanelRechargeItem::setIndex(int32_t index)
{
    // The pictures are named with two digits, so there are 99 of them; the places past the last share it.
    constexpr int32_t kLastPicture = 99;
    m_PicCash->setPieceInfo(index == 0 ? PieceInfoID::ICON_CASH
                                       : strformat(PieceInfoID::ICON_CASH_RECHARGE, std::min(index + 1, kLastPicture)));
    CoordinateUtil::alignCenterPoint(m_PicCash, m_PanelAlign);
}

void PanelRechargeItem::setRechargeInfo(const HandlerRecharge::Offer& offer)
{
    const size_t sign = offer.memo.find('%');
    const std::string percent = sign != std::string::npos ? offer.memo.substr(0, sign) : std::string(kNoPercent);
    const bool raised = percent != kNoPercent;

    m_productId = offer.productId;
    m_finalAmount = percentOf(offer.amount, int64_t{StringUtil::str2int(percent)} + 100);
    m_LblCoinsFinal->setText(CoinsUtil::ukFormatCoinsStr(m_finalAmount, 0));
    m_LblMoney->setText(strformat(locateGetTranslation("$%0.2f"), offer.price));

    m_LblCoin->setText(CoinsUtil::ukFormatCoinsStr(offer.amount, 0));
    m_LblCoin->setVisible(raised);
    m_PicLine->setVisible(raised);
    strikeThroughOldAmount();

    m_LblPercent->setText(percent + "%");
    m_PicPercent->setVisible(raised && !HandlerRecharge::getInstance().hasFirstChargedBonus());
    m_PicHot->setVisible(offer.flag == HandlerRecharge::Offer::Flag::HOT && !m_PicPercent->isVisible());
    updateFirstChargeBonus();
}

void PanelRechargeItem::strikeThroughOldAmount()
{
    m_PicLine->setSize(std::min(m_LblCoin->getTextSize().width, m_LblCoin->getSize().width),
                       m_PicLine->getSize().height);
    CoordinateUtil::alignCenterPoint(m_PicLine, m_LblCoin);
}

void PanelRechargeItem::updateFirstChargeBonus()
{
    const HandlerRecharge& shop = HandlerRecharge::getInstance();
    m_LblAdditional->setText(
        strformat(locateGetTranslation("+%lld more"), percentOf(m_finalAmount, shop.getFirstChargedBonusPercent())));
    m_PanelAdditional->setVisible(shop.hasFirstChargedBonus());
}

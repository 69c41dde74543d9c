#include "game/modules/recharge/PictureFirstRecharge.h"

#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "protocol/Reward.h"
#include "ui/widgets/Label.h"

bool PictureFirstRecharge::postAttachedFromXml()
{
    m_LblPrice = requireChild<Label>("m_Panel1/m_LblPrice");
    m_PicIcon = requireChild<Picture>("m_PicIcon");
    return true;
}

void PictureFirstRecharge::reset()
{
    setVisible(false);
    showGift("null", "0");
}

void PictureFirstRecharge::setChargeGift(const MsgChargeGiftInit::_ST_GIFT& gift)
{
    setVisible(true);
    // For money, the field that otherwise names an item holds the amount.
    switch (static_cast<RewardType>(gift.type)) {
    case RewardType::Coins: return showGift(PieceInfoID::ICON_COIN, CoinsUtil::format9DigitsCoinsStr(gift.id));
    case RewardType::Cash: return showGift(PieceInfoID::ICON_CASH_BIG, CoinsUtil::format9DigitsCoinsStr(gift.id));
    case RewardType::Boost: return showGift(PieceInfoID::ICON_RANDOM_PROP, std::to_string(gift.count));
    default: return;
    }
}

void PictureFirstRecharge::showGift(const char* icon, const std::string& amount)
{
    m_PicIcon->setPieceInfo(icon);
    m_LblPrice->setText(amount);
}

/*
 * Shows what a spin costs and remembers how it is paid for. `setBuyType` takes price and money
 * from a way of buying, and `setFreeType` drops the price to nothing until the next `setBuyType`.
 */
#include "game/modules/prop/ButtonBuyProp.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Picture.h"

bool ButtonBuyProp::postAttachedFromXml()
{
    m_PicPayout = requireChild<Picture>("m_PicPayout");
    m_LblPrice = requireChild<Label>("m_LblPrice");
    setEnable(HandlerProp::getInstance().isInitialized());
    return true;
}

void ButtonBuyProp::setBuyType(const MsgPropConfig::_ST_BUY_WAY& way)
{
    // Cash comes first: a way priced at 5 cash and 100 coins costs 5 cash.
    const bool cash = way.cashPrice != 0;
    m_wayId = way.wayId;
    m_amount = cash ? way.cashPrice : way.coinPrice;
    m_moneyType = cash ? HandlerRole::TYPE_MONEY::CASH : HandlerRole::TYPE_MONEY::COINS;
    m_LblPrice->setText(strformat(locateGetTranslation("%s TO SPIN"), CoinsUtil::format9DigitsCoinsStr(m_amount)));
    m_PicPayout->setPieceInfo(cash ? PieceInfoID::ICON_CASH : PieceInfoID::ICON_COIN);
    setEnable(HandlerProp::getInstance().isInitialized());
}

void ButtonBuyProp::setFreeType()
{
    // `DialogProp` reads this zero as a spin for which no money is spent.
    m_amount = 0;
    m_LblPrice->setText(locateGetTranslation("FREE SPIN"));
}

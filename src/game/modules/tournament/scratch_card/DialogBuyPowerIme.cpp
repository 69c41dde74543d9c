/*
 * Shows the price and size of the power offer held by HandlerTournament, and answers a tap on the
 * buy button with either a purchase request or the out-of-cash box. The new power arrives later,
 * through the handler's own message.
 */
#include "game/modules/tournament/scratch_card/DialogBuyPowerIme.h"

#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "game/utils/StringFormater.h"
#include "ui/widgets/Button.h"

void DialogBuyPowerIme::open()
{
    getInstance().show();
    getInstance().setupUi();
}

bool DialogBuyPowerIme::onInitialized()
{
    m_RwardItem = requireChild<PanelCommonRewadItem>("m_RwardItem");
    // Hidden until setupUi has a price to put in it.
    m_RwardItem->setVisible(false);
    m_LblCount = requireChild<Label>("m_LblCount");
    requireChild<Button>("m_BtnBuy")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogBuyPowerIme::onBuyClicked);
    return true;
}

void DialogBuyPowerIme::setupUi()
{
    const HandlerTournament& tournament = HandlerTournament::getInstance();
    m_RwardItem->setReward(tournament.getBuyPrice());
    m_RwardItem->setVisible(true);
    m_LblCount->setText(StringFormater::strFormatCount(tournament.getMaxPowerNum()));
}

void DialogBuyPowerIme::onBuyClicked()
{
    close();
    HandlerTournament& tournament = HandlerTournament::getInstance();
    const _ST_REWARD& price = tournament.getBuyPrice();
    // The price's type number is cast to two other enums, so all three must number the currencies
    // alike.
    if (HandlerRole::getInstance().checkMoney(price.count, static_cast<HandlerRole::TYPE_MONEY>(price.type)))
        tournament.requestBuyPower();
    else
        MsgBoxOutOfCash::showFor(static_cast<MsgBoxOutOfCash::MONEY_TYPE>(price.type));
}

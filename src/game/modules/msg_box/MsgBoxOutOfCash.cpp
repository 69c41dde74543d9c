/*
 * Tells the player that cash or coins have run out and leads to a way to get more. m_moneyType,
 * set by setupUi, picks both the visible label and picture and what the buy button opens.
 */
#include "game/modules/msg_box/MsgBoxOutOfCash.h"

#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/scene/SceneMgr.h"
#include "ui/widgets/Button.h"

bool MsgBoxOutOfCash::onInitialized()
{
    m_LblOutofCash = requireChild("m_Panel1/m_LblOutofCash");
    m_LblOutofCoins = requireChild("m_Panel1/m_LblOutofCoins");
    m_PicOutofCash = requireChild("m_Panel1/m_PicOutofCash");
    m_PicOutofCoin = requireChild("m_Panel1/m_PicOutofCoin");
    requireChild<Button>("m_Panel1/m_BtnBack")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxOutOfCash::close);
    requireChild<Button>("m_Panel1/m_BtnBuy")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxOutOfCash::onBuyClicked);
    // Applying the default type here leaves one pair visible even before a caller picks a type.
    setupUi(m_moneyType);
    return true;
}

void MsgBoxOutOfCash::setupUi(MONEY_TYPE type)
{
    m_moneyType = type;
    m_LblOutofCash->setVisible(type == MONEY_TYPE::CASH);
    m_PicOutofCash->setVisible(type == MONEY_TYPE::CASH);
    m_LblOutofCoins->setVisible(type == MONEY_TYPE::COINS);
    m_PicOutofCoin->setVisible(type == MONEY_TYPE::COINS);
}

void MsgBoxOutOfCash::showFor(MONEY_TYPE type)
{
    // The type is set before the box appears, so it does not open with the last caller's picture.
    getInstance().setupUi(type);
    getInstance().showUnheard();
}

void MsgBoxOutOfCash::onBuyClicked()
{
    // m_moneyType is read after finish has returned, so a listener that calls setupUi meanwhile
    // changes what opens.
    finish(MsgBoxEvent::BUTTON::YES);
    if (m_moneyType == MONEY_TYPE::CASH)
        SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE);
    else
        DialogExchangeCurrency::getInstance().show();
}

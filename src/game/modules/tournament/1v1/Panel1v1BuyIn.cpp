/*
 * Offers the stakes that HandlerGame1v1 holds on a fixed set of buttons, and starts a search when
 * the player can pay. Each change of the player's coins fills the buttons anew.
 */
#include "game/modules/tournament/1v1/Panel1v1BuyIn.h"

#include "base/Format.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/tournament/1v1/BtnEnter1v1.h"

bool Panel1v1BuyIn::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    for (int32_t index = 0; BtnEnter1v1 * &button : m_buttons) {
        button = requireChild<BtnEnter1v1>(strformat("m_BtnEnter%d", index++));
        // The capture copies the pointer, and the level is read from the button at the tap.
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [button] { enter(button->getCustomData()); });
    }
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_COINS_UPDATE, this, &Panel1v1BuyIn::setupUi);
    return true;
}

void Panel1v1BuyIn::setupUi()
{
    const auto& tiers = HandlerGame1v1::getInstance().getMatchCfgs();
    // The smaller count rules: with two tiers, the third button is left as it was.
    for (size_t index = 0; index < std::min(m_buttons.size(), tiers.size()); ++index)
        m_buttons[index]->setupUi(tiers[index]);
}

void Panel1v1BuyIn::enter(int32_t level)
{
    HandlerGame1v1& duel = HandlerGame1v1::getInstance();
    const auto* tier = duel.getMatchCfgByLevel(level);
    if (!tier)
        return;
    if (HandlerRole::getInstance().getCash() >= tier->buyIn)
        duel.requestMatch1v1(level);
    else
        MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::CASH);
}

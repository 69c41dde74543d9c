/*
 * Offers the chests for a price and sends the request a second after the click, while an opening
 * clip plays. setupUi() works out the price, which canPay() compares with the coins on display,
 * both for the label's colour and at the click. The opening state lasts until the reward or
 * failure event calls stop(), which also serves to reset the page.
 */
#include "game/modules/room/prizes/PanelOpenBox.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TextColor.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"

bool PanelOpenBox::postAttachedFromXml()
{
    m_BtnOpenAll = requireChild<Button>("m_BtnOpenAll");
    m_BtnSkip = requireChild<Button>("m_BtnSkip");
    m_LblCost = m_BtnOpenAll->requireChild<Label>("m_LblCost");
    m_LblTitle = requireChild<Label>("m_PanelBoxInfo/m_LblTitle");
    m_LblBoxCount = requireChild<Label>("m_PanelBoxInfo/m_LblBoxCount");
    m_PicBox3 = requireChild("m_PanelBoxInfo/m_PicBox3");
    m_PanelClip = requireChild("m_PanelBoxInfo/m_PanelClip");

    m_BtnOpenAll->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelOpenBox::onOpenAllClicked);
    m_BtnSkip->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] { HandlerRoom::getInstance().requestBoxSkip(); });
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_COINS_UPDATE, this,
                                             &PanelOpenBox::updateCoinState);
    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_BOX_REWARD_ACK, this, &PanelOpenBox::stop);
    game.registerEvent(HandlerGameEvent::EVENT_BOX_REWARD_FAILED, this, &PanelOpenBox::stop);
    return true;
}

void PanelOpenBox::setupUi()
{
    const HandlerGame& game = HandlerGame::getInstance();
    const int32_t chests = game.getBoxRewardCount();
    // Widened before multiplying, as the product can pass the 32-bit limit: 1,500,000 for each of
    // 2,000 chests makes 3,000,000,000.
    m_cost = int64_t{game.getBoxCost()} * chests;
    m_LblTitle->setText(strformat(locateGetTranslation("You found %d chests"), chests));
    m_LblBoxCount->setText(StringFormater::strFormatCount(chests));
    m_LblCost->setInt64(m_cost);
    // Needs the new m_cost, so it follows the assignment. Later changes of the coins arrive
    // through the event.
    updateCoinState();
    stop();
}

void PanelOpenBox::stop()
{
    // Within the first second after a click this keeps the request from being sent.
    m_request.cancel();
    m_openingClip.release();
    setOpening(false);
}

// The still chest gives way to the clip, and both buttons are disabled so that neither a second
// request nor a skip can cross the first.
void PanelOpenBox::setOpening(bool opening)
{
    m_PicBox3->setVisible(!opening);
    m_BtnOpenAll->setEnable(!opening);
    m_BtnSkip->setEnable(!opening);
}

bool PanelOpenBox::canPay() const
{
    // Having exactly the price is enough.
    return HandlerRole::getInstance().getCoinsForDisplay() >= m_cost;
}

void PanelOpenBox::updateCoinState()
{
    m_LblCost->setColorStyle(canPay() ? TextColor::TEXT_COLOR_WHITE : TextColor::TEXT_COLOR_RED);
}

void PanelOpenBox::onOpenAllClicked()
{
    // Checked again at the click, since a red price does not disable the button.
    if (!canPay()) {
        DialogExchangeCurrency::getInstance().show();
        return;
    }
    setOpening(true);
    m_openingClip.play("movie_clips/baoxiang.xml", m_PanelClip, 1);
    m_request.run(act::sequence(act::delay(1), act::call(&HandlerGame::requestBoxReward)));
}

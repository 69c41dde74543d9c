/*
 * Shows the gift for a first purchase and a button whose text and action follow the gift's state.
 * HandlerRecharge owns that state; this panel keeps no copy and reads it again at each update and
 * each click. The widgets must be bound before the first update.
 */
#include "game/modules/recharge/PanelFirstRecharge.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/recharge/HandlerRecharge.h"
#include "game/modules/recharge/PictureFirstRecharge.h"
#include "game/scene/SceneMgr.h"
#include "ui/widgets/Button.h"

using GiftState = HandlerRecharge::GiftState;

bool PanelFirstRecharge::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    m_BtnRecharge = requireChild<Button>("m_BtnRecharge");
    m_LblRecharge = requireChild<Label>("m_BtnRecharge/m_LblRecharge");
    for (size_t i = 0; i < m_gifts.size(); ++i)
        m_gifts[i] = requireChild<PictureFirstRecharge>(strformat("m_PicRecharge%d", i));
    m_BtnRecharge->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelFirstRecharge::onRechargeClicked);

    HandlerRecharge& shop = HandlerRecharge::getInstance();
    shop.registerEvent(HandlerRechargeEvent::EVENT_FIRST_RECHARGE_INFO, this, &PanelFirstRecharge::updateUi);
    // The gift message may have come before this panel existed, and its event would then be
    // missed, so the present data is drawn at once.
    if (shop.isInitChargeInfo())
        updateUi();
    return true;
}

void PanelFirstRecharge::updateUi()
{
    updateRechargeGift();
    updateRechargeState();
}

void PanelFirstRecharge::updateRechargeGift()
{
    const auto& gifts = HandlerRecharge::getInstance().getFirstRechargeGift();
    if (gifts.empty())
        return;
    for (size_t i = 0; i < m_gifts.size(); ++i) {
        // Icons are cleared before they are filled: with two gifts, the third icon is left
        // cleared. Gifts past the third are not shown.
        m_gifts[i]->reset();
        if (i < gifts.size())
            m_gifts[i]->setChargeGift(gifts[i]);
    }
}

void PanelFirstRecharge::updateRechargeState()
{
    const GiftState state = HandlerRecharge::getInstance().getFirstRechargeGiftState();
    // Once the gift is collected the button is hidden, so its text needs no third wording.
    m_BtnRecharge->setVisible(state != GiftState::Collected);
    if (state == GiftState::NotEarned)
        m_LblRecharge->setText(locateGetTranslation("Buy Gems"));
    else if (state == GiftState::Collectable)
        m_LblRecharge->setText(locateGetTranslation("Collect"));
}

void PanelFirstRecharge::onRechargeClicked()
{
    HandlerRecharge& shop = HandlerRecharge::getInstance();
    if (shop.getFirstRechargeGiftState() == GiftState::NotEarned)
        SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE);
    else if (shop.getFirstRechargeGiftState() == GiftState::Collectable)
        shop.requestChargeGift();
}

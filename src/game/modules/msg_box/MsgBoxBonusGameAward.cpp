/*
 * Fills the award box for one of two cases and ends it with ACTION. setupUi asks MiniGameMgr for
 * the current mode, shows the matching panel of the two and writes only that panel's labels, so
 * the mode must still be that of the game just played. It writes through pointers that
 * onInitialized looks up, so it has to come after that.
 */
#include "game/modules/msg_box/MsgBoxBonusGameAward.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/Saturating.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/CoinsUtil.h"
#include "ui/widgets/Label.h"

bool MsgBoxBonusGameAward::onInitialized()
{
    bindEndButton("m_BtnOk", MsgBoxEvent::BUTTON::ACTION);
    m_LblOkBtn = requireChild<Label>("m_BtnOk/m_LblOkBtn");
    m_PanelContent = requireChild<Panel>("m_PanelContent");
    m_LbTotalBonusCoins = m_PanelContent->requireChild<Label>("m_LbTotalBonusCoins");
    m_PanelSlotContent = requireChild<Panel>("m_PanelSlotContent");
    m_LbSlotTotalBonusCoins = m_PanelSlotContent->requireChild<Label>("m_LbSlotTotalBonusCoins");
    m_LbSlotBonusFormula = m_PanelSlotContent->requireChild<Label>("m_LbSlotBonusFormula");
    return true;
}

void MsgBoxBonusGameAward::setupUi(int32_t value, int64_t amount)
{
    const bool fromSlots = MiniGameMgr::getInstance().getMode() == MiniGameMgr::MODE::SLOT;
    m_PanelSlotContent->setVisible(fromSlots);
    m_PanelContent->setVisible(!fromSlots);
    m_LblOkBtn->setText(locateGetTranslation(fromSlots ? "Back to Slots" : "Back to Bingo"));
    if (!fromSlots) {
        m_LbTotalBonusCoins->setText(CoinsUtil::ukFormatCoinsStr(value, 2));
        return;
    }
    // The product is taken in 64 bits and stops at the type's limit instead of wrapping. With
    // value 5 and amount 2000 the total is 10000, formatted once for both labels.
    const std::string total = CoinsUtil::formatMoney(saturating::multiply<int64_t>(value, amount));
    m_LbSlotTotalBonusCoins->setText(total);
    // A translation of this pattern must keep three %s in this order: value, amount, total.
    m_LbSlotBonusFormula->setText(
        strformat(locateGetTranslation("%s X %s = %s"), std::to_string(value), CoinsUtil::formatMoney(amount), total));
}

void MsgBoxBonusGameAward::onClose()
{
    m_inStage = false;
    SoundMgr::getInstance().restoreBgm();
}

bool MsgBoxBonusGameAward::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    // The back key gives the same answer as m_BtnOk, so a listener needs no case for it.
    finish(MsgBoxEvent::BUTTON::ACTION);
    return true;
}

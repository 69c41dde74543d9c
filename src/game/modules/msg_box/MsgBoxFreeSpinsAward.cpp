/*
 * Sums up free spins in one of two panels, and plays its own music meanwhile. Both forms of
 * setupUi go through showCase, which sets the title and makes exactly one panel visible. onShow
 * starts the music, and the button's handler puts the old music back before it ends the box with
 * ACTION.
 */
#include "game/modules/msg_box/MsgBoxFreeSpinsAward.h"

#include "base/Localization.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/CoinsUtil.h"
#include "ui/widgets/Button.h"

MsgBoxFreeSpinsAward::MsgBoxFreeSpinsAward() : MsgBoxBase("ui/huds/1280x720/MsgBoxFreeSpinsAward.xml") {}

bool MsgBoxFreeSpinsAward::onInitialized()
{
    m_LblTitle = requireChild<Label>("m_LblTitle");
    m_PanelAward = requireChild<Panel>("m_PanelAward");
    m_LbFreeTime = m_PanelAward->requireChild<Label>("m_PanelContent/m_LbFreeTime");
    m_LbFreeSpinBonus = m_PanelAward->requireChild<Label>("m_PanelContent/m_LbFreeSpinBonus");
    m_PanelNoAward = requireChild<Panel>("m_PanelNoAward");
    m_LbNoAwardDes = m_PanelNoAward->requireChild<Label>("m_LbNoAwardDes");
    // The button has its own handler here instead of bindEndButton, because the music must be
    // restored on the way out.
    requireChild<Button>("m_BtnBackToGame")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxFreeSpinsAward::onBackToGameClicked);
    return true;
}

void MsgBoxFreeSpinsAward::setupUi()
{
    showCase("Do come back and try again!", false);
    m_LbNoAwardDes->setText(locateGetTranslation("Unfortunately no wins hace been scored"));
}

void MsgBoxFreeSpinsAward::setupUi(int32_t spins, int64_t coins)
{
    // The panels are switched on each call, since the shared box may still show the other case.
    showCase("Free Spins Completed", true);
    m_LbFreeTime->setInt(spins);
    m_LbFreeSpinBonus->setText(CoinsUtil::formatMoney(coins));
}

void MsgBoxFreeSpinsAward::showCase(const char* title, bool won)
{
    m_LblTitle->setText(locateGetTranslation(title));
    m_PanelAward->setVisible(won);
    m_PanelNoAward->setVisible(!won);
}

void MsgBoxFreeSpinsAward::onShow()
{
    SoundMgr::getInstance().playSpecialBgm(SoundConfig::BGM_WIN_SUMMARY);
}

void MsgBoxFreeSpinsAward::onBackToGameClicked()
{
    // The music is restored before finish, so this call cannot undo music that the listener
    // starts.
    SoundMgr::getInstance().restoreBgm();
    finish(MsgBoxEvent::BUTTON::ACTION);
}

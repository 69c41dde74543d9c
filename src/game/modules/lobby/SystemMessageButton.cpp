/*
 * Counts unread messages in memory: each ADD_SYSTEM_MESSAGE event adds one, a click sets the count
 * to zero, and `setUnread` keeps number, label and visibility in step.
 */
#include "game/modules/lobby/SystemMessageButton.h"

#include "base/Clock.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/mise/DialogSystemMessages.h"
#include "game/modules/mise/HandlerMise.h"
#include "ui/widgets/Button.h"

void SystemMessageButton::initialize(IWindow& lobby)
{
    m_PanelSystemMessage = lobby.requireChild("m_PanelSystemMessage");
    m_LblSysMsgCount = m_PanelSystemMessage->requireChild<Label>("m_PicCount/m_LblSysMsgCount");
    m_PanelSystemMessage->requireChild<Button>("m_BtnSystemMessage")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &SystemMessageButton::onClicked);
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::ADD_SYSTEM_MESSAGE, this,
                                             [this] { setUnread(m_unread + 1); });
    // Hides the panel at the start, whatever its layout says.
    setUnread(0);
}

void SystemMessageButton::setUnread(int count)
{
    m_unread = count;
    m_LblSysMsgCount->setInt(count);
    m_PanelSystemMessage->setVisible(count > 0);
}

void SystemMessageButton::onClicked()
{
    // Cleared before the dialog opens, so a message that arrives from here on counts from 1 again.
    setUnread(0);
    GameSettingMgr::getInstance().setInt(GAME_SETTING::SYSTEM_MSG_READ_TIME, static_cast<int32_t>(Clock::nowSeconds()));
    DialogSystemMessages::getInstance().show();
}

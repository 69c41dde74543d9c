/*
 * Wires the menu's three buttons and turns their clicks into events that the bar raises on itself.
 * The restore button also hides the bar; the other two leave that to whoever listens for
 * RESTORE_PANEL.
 */
#include "game/modules/in_game/PanelToolBar.h"

#include "game/modules/game_setting/DialogGameSetting.h"
#include "ui/widgets/Button.h"

bool PanelToolBar::postAttachedFromXml()
{
    // Gives the button back, so that a caller can go on to set its press offset.
    const auto bind = [this](std::string_view id, auto handler) {
        Button* button = requireChild<Button>(id);
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, handler);
        return button;
    };
    bind("m_BtnRestore", &PanelToolBar::onBtnRestoreClicked);
    bind("m_BtnLobby", &PanelToolBar::onBtnLobbyClicked)->setPressOffset(0, 0);
    bind("m_BtnSetting", &PanelToolBar::onBtnSettingClicked)->setPressOffset(0, 0);
    return true;
}

void PanelToolBar::onBtnRestoreClicked()
{
    setVisible(false);
    raise(PanelToolBarEvent::RESTORE_PANEL);
}

void PanelToolBar::onBtnLobbyClicked()
{
    // Listeners hear of the quit before they are told to put the bar away.
    raise(PanelToolBarEvent::QUIT_GAME);
    raise(PanelToolBarEvent::RESTORE_PANEL);
}

void PanelToolBar::onBtnSettingClicked()
{
    DialogGameSetting::getInstance().show();
    raise(PanelToolBarEvent::RESTORE_PANEL);
}

/*
 * Owns the table's panel from initialize to terminate and passes the screen's enter and exit on to
 * it while it exists.
 */
#include "game/modules/in_game/SceneGame.h"

#include "game/modules/in_game/PanelGame.h"
#include "game/modules/in_game/PanelSpecialReward.h"
#include "ui/layout/UiParser.h"

bool SceneGame::initialize()
{
    if (m_panel)
        return false;
    m_panel = createChild<PanelGame>();
    if (PanelSpecialReward::initialize() &&
        UiParser::getInstance().attachFromFile("ui/huds/1280x720/in_game.xml", m_panel))
        return true;
    // Undoes the half-made scene, which leaves m_panel null and lets initialize be tried again.
    terminate();
    return false;
}

void SceneGame::terminate()
{
    // The pointer is cleared before the panel goes, so getPanelGame does not hand out a dying
    // panel.
    removeChild(std::exchange(m_panel, nullptr));
    PanelSpecialReward::terminate();
}

void SceneGame::onEnterScreen()
{
    if (m_panel)
        m_panel->onEnterScreen();
}

void SceneGame::onExitScreen()
{
    if (m_panel)
        m_panel->onExitScreen();
}

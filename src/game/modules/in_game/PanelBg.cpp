/*
 * Loads a room's theme layout into one shared panel and takes the background and the card out of
 * it as templates.
 */
#include "game/modules/in_game/PanelBg.h"

#include "base/Format.h"
#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/utils/GameDefine.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Picture.h"

PanelBg::PanelBg() = default;
PanelBg::~PanelBg() = default;

bool PanelBg::initTheme(int32_t roomId)
{
    const bool slotTheme = GameDefine::checkClientRoomType(roomId) == GameDefine::CLIENT_ROOM_TYPE::SLOT;
    const int32_t resId = HandlerLobby::getInstance().getThemeResId(slotTheme ? 1 : roomId);
    if (!hasInstance())
        initialize();
    PanelBg& panel = getInstance();
    // The id is stored by this test, so a repeated call for the same theme stops here and leaves
    // the templates alive.
    if (!assignIfChanged(panel.m_resId, resId) || resId == 0)
        return false;

    panel.m_PanelBg = nullptr;
    panel.m_PanelBingo = nullptr;
    panel.removeAllChildren();
    if (UiParser::getInstance().attachFromFile(strformat("theme%02d/in_game_bg.xml", resId), &panel))
        return true;
    // Its package may be there the next time.
    panel.m_resId = 0;
    return false;
}

bool PanelBg::postAttachedFromXml()
{
    requireChild<Picture>("m_PanelBg/m_PicBg");
    // Detached windows are no longer children, so removeAllChildren does not reach them and
    // initTheme drops both itself.
    m_PanelBg = detachChild(requireChild<Panel>("m_PanelBg"));
    m_PanelBingo = detachChild(requireChild<PanelBingo>("m_PanelBingo"));
    if (m_PanelBingo)
        m_PanelBingo->updateLotteryAttribute();
    return true;
}

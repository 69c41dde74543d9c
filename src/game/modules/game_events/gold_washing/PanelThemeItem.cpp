/*
 * Shows one room by name and picture, with either a button that leads there or the level that
 * opens it. setThemeId needs the widgets that postAttachedFromXml looks up, so it has to come
 * later. The room id it keeps serves both the lock check and the click.
 */
#include "game/modules/game_events/gold_washing/PanelThemeItem.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/game_events/gold_washing/DialogBuyComponent.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelThemeItem::postAttachedFromXml()
{
    m_PicTheme = requireChild<Picture>("m_PicTheme");
    m_LblName = requireChild<Label>("m_LblName");
    m_LblLock = requireChild<Label>("m_LblLock");
    m_BtnGo = requireChild("m_BtnGo");
    m_BtnGo->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { onGoClicked(); });
    return true;
}

void PanelThemeItem::setThemeId(int32_t roomId)
{
    m_roomId = roomId;
    m_LblName->setText(HandlerRoom::getInstance().getRoomNameById(roomId));
    m_PicTheme->setPieceInfo(
        strformat(PieceInfoID::UNLOCK_BINGO_ID, HandlerLobby::getInstance().getThemeResId(roomId)));
    updateLockState();
}

// Runs only from setThemeId, so a level gained later shows when the room is set again.
void PanelThemeItem::updateLockState()
{
    const HandlerLobby::RoomInfo* room = HandlerLobby::getInstance().findRoomInfo(m_roomId);
    // A room that the lobby does not know counts as open. With an unlockLevel of 10, level 9 is
    // locked and level 10 is not.
    const bool locked = room && HandlerRole::getInstance().getLevel() < room->unlockLevel;
    m_BtnGo->setVisible(!locked);
    m_LblLock->setVisible(locked);
    if (locked)
        m_LblLock->setText(strformat(locateGetTranslation("Unlocks at Lv %d"), room->unlockLevel));
}

void PanelThemeItem::onGoClicked() const
{
    DialogBuyComponent::getInstance().close();
    PanelEventCenter::close();
    PanelLobby::getInstance().jumpToRoomId(m_roomId);
}

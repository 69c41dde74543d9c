/*
 * Puts a yes, no or close question in the shared MsgBoxCommon box and leaves the current room only
 * on a yes; any other answer changes nothing.
 */
#include "game/modules/room/QuitGameAlert.h"

#include "base/Localization.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/room/HandlerRoom.h"

void askToQuitGame()
{
    HandlerRoom& room = HandlerRoom::getInstance();
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(
        locateGetTranslation("Game in progress. Are you sure you want to forfeit your cards and quit this game?"),
        locateGetTranslation("Exit"), MsgBoxCommon::kYes | MsgBoxCommon::kNo | MsgBoxCommon::kClose);
    box.show(&room, [&room](const MsgBoxEvent& event) {
        // The room id is read when the answer comes, not when the box opens.
        if (event.getButtonType() == MsgBoxEvent::BUTTON::YES)
            room.requestLeaveRoom(room.getCurrRoomId());
    });
}

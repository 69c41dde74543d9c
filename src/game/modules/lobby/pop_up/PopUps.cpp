#include "game/modules/lobby/pop_up/PopUps.h"

#include "game/modules/msg_box/MsgBoxDisconnectCompensate.h"

namespace {

using PopUpDisconnectCompenstate = DialogPopUp<MsgBoxDisconnectCompensate>;

}  // namespace

std::unique_ptr<IPopUp> createPopUp(NotifyPopupMgr::NOTIFY_TYPE type)
{
    using enum NotifyPopupMgr::NOTIFY_TYPE;
    switch (type) {
    case DISCONNECT_COMPENSATE: return std::make_unique<PopUpDisconnectCompenstate>();
    default: return nullptr;
    }
}

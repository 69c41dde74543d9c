#include "game/modules/lobby/pop_up/PopUps.h"

#include "game/modules/msg_box/MsgBoxDisconnectCompensate.h"
#include "game/modules/star/DialogSpecialGifts.h"

namespace {

using PopUpVipPromt = DialogPopUp<DialogSpecialGifts>;
using PopUpDisconnectCompenstate = DialogPopUp<MsgBoxDisconnectCompensate>;

}  // namespace

std::unique_ptr<IPopUp> createPopUp(NotifyPopupMgr::NOTIFY_TYPE type)
{
    using enum NotifyPopupMgr::NOTIFY_TYPE;
    switch (type) {
    case VIP_PROMPT: return std::make_unique<PopUpVipPromt>();
    case DISCONNECT_COMPENSATE: return std::make_unique<PopUpDisconnectCompenstate>();
    default: return nullptr;
    }
}

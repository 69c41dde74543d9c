/*
 * Offers the newer client in a message box if HandlerMise says that a prompt is needed, and
 * otherwise does nothing.
 */
#include "game/modules/common/ClientUpdatePrompt.h"

#include "base/Localization.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

void promptClientUpdate()
{
    HandlerMise& mise = HandlerMise::getInstance();
    if (!mise.isNeedPromptUpdate())
        return;
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(mise.getPromptUpdateInfo().content, locateGetTranslation("Client Update"),
                MsgBoxCommon::kYes | MsgBoxCommon::kNo | MsgBoxCommon::kClose);
    // The url is copied into the callback, which runs only when a button is pressed; by then the
    // handler's info may have changed.
    box.show(&mise, [url = mise.getPromptUpdateInfo().url](const MsgBoxEvent& event) {
        if (event.getButtonType() == MsgBoxEvent::BUTTON::YES)
            ISystemUtil::getInstance().sendLocalMessage(MsgUpdateRequest::of(url));
    });
}

#include "game/modules/in_game/IGameMode.h"

#include "game/custom_controls/DialogBase.h"

void IGameMode::showCommonReward()
{
    if (getCommandMode() == 0)
        return;
}

void IGameMode::completeOnClose(DialogBase& dialog)
{
    dialog.unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this);
    dialog.registerEvent(DialogEvent::EVENT_OPEN_CLOSE, this, [this, &dialog] {
        dialog.unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this);
        notifyInternalComplete();
    });
}

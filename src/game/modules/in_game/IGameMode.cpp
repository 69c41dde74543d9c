/*
 * Opens the common reward dialog in the mode's own variant and reports the show as complete
 * through the dialog's event.
 */
#include "game/modules/in_game/IGameMode.h"

#include "game/modules/common/DialogCommonReward.h"

void IGameMode::showCommonReward()
{
    if (getCommandMode() == 0)
        return;
    DialogCommonReward& dialog = DialogCommonReward::getInstance();
    dialog.show();
    dialog.setupUi(static_cast<DialogCommonReward::REWARD_MODE>(getCommandMode()));
    completeOnClose(dialog);
}

void IGameMode::completeOnClose(DialogBase& dialog)
{
    // Dropping an earlier registration first keeps a repeated show from completing twice on the
    // shared dialog.
    dialog.unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this);
    dialog.registerEvent(DialogEvent::EVENT_OPEN_CLOSE, this, [this, &dialog] {
        dialog.unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this);
        notifyInternalComplete();
    });
}

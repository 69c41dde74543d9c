/*
 * Offers the egg dialog after a round that left eggs, and completes when it closes.
 */
#include "game/modules/in_game/easter/EasterGameMode.h"

#include "game/modules/in_game/easter/DialogEasterReward.h"
#include "game/modules/in_game/easter/HandlerEaster.h"

bool EasterGameMode::isPlayInternalReward()
{
    return HandlerEaster::getInstance().getEasterEggCount() > 0;
}

void EasterGameMode::onPlayInternal()
{
    DialogEasterReward& dialog = DialogEasterReward::getInstance();
    dialog.show();
    // Does nothing on an uninitialised dialog, hence show first.
    dialog.setupUi();
    completeOnClose(dialog);
}

/*
 * Opens the reward dialog when the jackpot card has won anything, and ends when it closes.
 */
#include "game/modules/in_game/jackpot/JackpotGameMode.h"

#include "game/modules/in_game/jackpot/DialogOpenBoxReward.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"

bool JackpotGameMode::isPlayInternalReward()
{
    const HandlerJackpot& jackpot = HandlerJackpot::getInstance();
    return jackpot.hasJackpotRewards() || jackpot.hasBoxRewards();
}

void JackpotGameMode::onPlayInternal()
{
    DialogOpenBoxReward& dialog = DialogOpenBoxReward::getInstance();
    // Shown first, because setupUi does nothing until the dialog is initialized.
    dialog.show();
    dialog.setupUi();
    completeOnClose(dialog);
}

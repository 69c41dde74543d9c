/*
 * Passes the player's answer to HandlerNewbie, which starts the guide or skips it, and then
 * closes; Continue, Skip and the close button all go through answer.
 */
#include "game/modules/newbie/DialogNewbie.h"

#include "game/modules/newbie/HandlerNewbie.h"
#include "ui/widgets/Button.h"

bool DialogNewbie::onInitialized()
{
    requireChild<Button>("m_BtnContinue")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { answer(true); });
    requireChild<Button>("m_BtnSkip")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { answer(false); });
    return true;
}

void DialogNewbie::answer(bool accepted)
{
    // The buttons are still there while the dialog fades.
    if (!isShow())
        return;
    HandlerNewbie::getInstance().continueNewbieHelp(accepted);
    close();
}

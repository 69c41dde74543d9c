/*
 * Leads to the boost shop, or ends the lesson when closed without going there.
 */
#include "game/modules/newbie/DialogNewbieProp.h"

#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/DialogProp.h"
#include "ui/widgets/Button.h"

bool DialogNewbieProp::onInitialized()
{
    requireChild<Button>("m_BtnGetProp")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        // Must be cleared before close(), because onClose reads it.
        m_declined = false;
        DialogProp::getInstance().show();
        close();
    });
    return true;
}

void DialogNewbieProp::onClose()
{
    if (m_declined)
        HandlerNewbie::getInstance().onPropOver();
}

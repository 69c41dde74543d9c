#include "game/modules/lobby/pop_up/IPopUp.h"

#include "game/custom_controls/DialogBase.h"

bool IPopUp::begin()
{
    m_running = true;
    onBegin();
    dispatchEvent(IPopUpEvent(IPopUpEvent::EVENT_NOTIFY_BEGIN));
    return m_running;
}

void IPopUp::end()
{
    m_running = false;
    dispatchEvent(IPopUpEvent(IPopUpEvent::EVENT_NOTIFY_END));
}

void IPopUp::doPopupDialog(DialogBase& dialog)
{
    dialog.show();
    dialog.registerEvent(DialogEvent::EVENT_OPEN_CLOSE, this, &IPopUp::end);
}

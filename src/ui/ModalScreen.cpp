/*
 * Puts the mask in as soon as the screen is built, and otherwise draws like any window.
 */
#include "ui/ModalScreen.h"

ModalScreen::ModalScreen()
{
    m_mask.setWindowState(WINDOW_STATE_VIRTUAL, true);
    setMaskState(true);
}

void ModalScreen::setMaskState(bool present)
{
    if (present)
        addChild(&m_mask, 0);
    else
        removeChild(&m_mask);
}

void ModalScreen::render(Point origin, IStyle::STATE state)
{
    IWindow::render(origin, state);
}

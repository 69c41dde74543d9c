#include "ui/widgets/Button.h"

#include "ui/UiSystem.h"

Button::Button()
{
    IWindow::setBgStyle(kDefaultStyle);
    Label::setLabelState(LABEL_STATE_CENTER, true);
}

void Button::render(Point origin, IStyle::STATE state)
{
    setOffsetPosition(isTouched() ? m_pressOffset : Point{});
    const Point pressed = origin + getOffsetPosition();
    // The label lays the background on once more: the translucent parts of a button's art are meant to show twice.
    IWindow::render(pressed, state);
    Label::render(pressed, state);
}

void Button::onTouchEnd(Point /*point*/)
{
    if (UiSystem::getInstance().getTouchedWindow() == this)
        dispatchEvent(ButtonEvent(ButtonEvent::BUTTON_CLICKED));
}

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
    Label::render(origin + getOffsetPosition(), state);
}

void Button::onTouchEnd(Point /*point*/)
{
    if (UiSystem::getInstance().getTouchedWindow() == this)
        dispatchEvent(ButtonEvent(ButtonEvent::BUTTON_CLICKED));
}

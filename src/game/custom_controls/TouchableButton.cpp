/*
 * Turns touch events into one pressed flag and runs a scaling action when that flag changes.
 */
#include "game/custom_controls/TouchableButton.h"

#include "ui/action/Actions.h"

namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kScaleTime = 0.1f;

}  // namespace

bool TouchableButton::setWindowState(uint32_t bits, bool on)
{
    // Releases the button when the touched state is taken away without a touch event.
    if (!on && (bits & WINDOW_STATE_TOUCHED))
        setPressed(false);
    return Button::setWindowState(bits, on);
}

void TouchableButton::onTouchBegin(Point /*point*/)
{
    // A handler of the event may destroy the button, so it is checked before use.
    const WeakRef self(this);
    dispatchEvent(ButtonEvent(ButtonEvent::BUTTON_TOUCHED));
    if (self)
        setPressed(true);
}

void TouchableButton::onTouchMove(Point point)
{
    // Coming back inside does not press it again.
    if (point.x < 0 || point.y < 0 || point.x >= getSize().width || point.y >= getSize().height)
        setPressed(false);
}

void TouchableButton::onTouchEnd(Point point)
{
    const WeakRef self(this);
    Button::onTouchEnd(point);
    if (self)
        setPressed(false);
}

void TouchableButton::onTouchCancelled(Point point)
{
    Button::onTouchCancelled(point);
    setPressed(false);
}

void TouchableButton::setPressed(bool pressed)
{
    // Repeated releases, such as leaving and then lifting the finger, run one action only.
    if (assignIfChanged(m_pressed, pressed))
        m_scaling.run(act::scaleTo(this, pressed ? 1 : kPressedScale, pressed ? kPressedScale : 1, kScaleTime));
}

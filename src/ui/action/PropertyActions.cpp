#include "ui/action/PropertyActions.h"

#include "base/Clock.h"
#include "base/LogUtil.h"
#include "ui/IWindow.h"

#include <cmath>

void ActionAlphaTo::apply(IWindow& window, float t)
{
    window.setAlpha(valueAt(t));
}

void ActionMoveTo::apply(IWindow& window, float t)
{
    window.setPosition(valueAt(t));
}

void ActionScaleTo::apply(IWindow& window, float t)
{
    window.setScale(valueAt(t));
}

void ActionRotateTo::apply(IWindow& window, float t)
{
    window.setRotation(valueAt(t));
}

void ActionTintTo::apply(IWindow& window, float t)
{
    window.setTintColor(valueAt(t));
}

Point ActionMoveBy::read(const IWindow& window) const
{
    return window.getPosition();
}

void ActionMoveBy::apply(IWindow& window, float t)
{
    window.setPosition(valueAt(t));
}

Point ActionScaleBy::read(const IWindow& window) const
{
    return window.getScale();
}

void ActionScaleBy::apply(IWindow& window, float t)
{
    window.setScale(valueAt(t));
}

float ActionRotateBy::read(const IWindow& window) const
{
    return window.getRotation();
}

void ActionRotateBy::apply(IWindow& window, float t)
{
    window.setRotation(valueAt(t));
}

void ActionFillingWhite::setWndWhiteness(IWindow* window, float whiteness)
{
    Matrix transform(1);
    transform[3] = {whiteness, whiteness, whiteness, 1};
    if (window)
        window->setColorTransform(transform);
}

void ActionFillingWhite::apply(IWindow& window, float t)
{
    setWndWhiteness(&window, valueAt(t));
}

ActionFlip::ActionFlip(IWindow* target, uint32_t id, float fromX, float toX, float fromY, float toY, float duration)
    : ActionFromTo(target, {fromX, fromY}, {toX, toY}, duration, id)
{
    for (const std::string_view moment : {ActionEvent::ACTION_STARTED, ActionEvent::ACTION_STOPPED})
        registerEvent(moment, this,
                      [moment] { LogUtil::debug("ActionFlip %s %f", moment, Clock::monotonicSeconds()); });
}

void ActionFlip::apply(IWindow& window, float t)
{
    const Point angles = valueAt(t);
    window.setScale(std::cos(angles.x), std::cos(angles.y));
}

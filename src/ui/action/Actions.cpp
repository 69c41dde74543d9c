/*
 * Builds actions and hands the finished composition to the manager. The functions in act only
 * construct or adjust an action, so nothing moves until runAction gives it an owner and passes it
 * to ActionMgr, which starts it. Ownership travels in the ActionPtr, from builder to builder and
 * at last to the manager.
 */
#include "ui/action/Actions.h"

#include <utility>

IAction* runAction(IEventDispatcher* owner, ActionPtr action)
{
    IAction* started = action.get();
    // Set before the start, because systemUpdate can abort the action only for an owner that it
    // knows.
    if (started)
        started->setOwner(owner);
    ActionMgr::getInstance().runAction(std::move(action));
    return started;
}

namespace act {

ActionPtr alphaTo(IWindow* window, float from, float to, float duration)
{
    return std::make_unique<ActionAlphaTo>(window, from, to, duration);
}

ActionPtr moveTo(IWindow* window, Point from, Point to, float duration)
{
    return std::make_unique<ActionMoveTo>(window, from, to, duration);
}

ActionPtr moveBy(IWindow* window, Point delta, float duration)
{
    return std::make_unique<ActionMoveBy>(window, delta, duration);
}

ActionPtr scaleTo(IWindow* window, Point from, Point to, float duration)
{
    return std::make_unique<ActionScaleTo>(window, from, to, duration);
}

ActionPtr scaleTo(IWindow* window, float from, float to, float duration)
{
    // One factor serves both axes: 1 to 2 becomes {1, 1} to {2, 2}.
    return std::make_unique<ActionScaleTo>(window, Point{from, from}, Point{to, to}, duration);
}

ActionPtr scaleBy(IWindow* window, Point delta, float duration)
{
    return std::make_unique<ActionScaleBy>(window, delta, duration);
}

ActionPtr rotateTo(IWindow* window, float from, float to, float duration)
{
    return std::make_unique<ActionRotateTo>(window, from, to, duration);
}

ActionPtr rotateBy(IWindow* window, float delta, float duration)
{
    return std::make_unique<ActionRotateBy>(window, delta, duration);
}

ActionPtr tintTo(IWindow* window, Color from, Color to, float duration)
{
    return std::make_unique<ActionTintTo>(window, from, to, duration);
}

ActionPtr whiten(IWindow* window, float from, float to, float duration)
{
    return std::make_unique<ActionFillingWhite>(window, from, to, duration);
}

ActionPtr bezier(IWindow* window, std::vector<Point> controls, float duration)
{
    return std::make_unique<ActionBeizer>(window, std::move(controls), duration);
}

ActionPtr delay(float duration)
{
    return std::make_unique<ActionDelay>(duration);
}

ActionPtr call(IEventDispatcher* owner, Callback<void(ActionEvent&)> function)
{
    // Once the owner has died the handler is skipped, yet the action still stops normally, so a
    // sequence around it can go on.
    return std::make_unique<ActionCallback>(owner, std::move(function));
}

ActionPtr call(std::function<void()> function)
{
    return std::make_unique<ActionCallback>(nullptr, std::move(function));
}

ActionPtr lerp(IEventDispatcher* owner, Callback<void(float)> receiver, float from, float to, float duration)
{
    return std::make_unique<ActionLerp>(owner, std::move(receiver), from, to, duration);
}

ActionPtr lerp(std::function<void(float)> receiver, float from, float to, float duration)
{
    return std::make_unique<ActionLerp>(nullptr, std::move(receiver), from, to, duration);
}

ActionPtr waitUntil(IEventDispatcher* owner, Callback<bool()> predicate)
{
    return std::make_unique<ActionHangOn>(owner, std::move(predicate));
}

ActionPtr waitFor(IEventDispatcher* source, std::string_view eventId)
{
    // Listening begins when the action starts, so an earlier event does not count. With a null
    // source nothing is registered, and the wait lasts until something aborts it.
    return std::make_unique<ActionWaitingEvent>(source, eventId);
}

ActionPtr loop(int times, ActionPtr action)
{
    // With 0 times or a null action the loop stops at its first update without running anything.
    return std::make_unique<ActionLoop>(std::move(action), times);
}

ActionPtr eased(TweenUtil::TWEEN_TYPE tween, TweenUtil::EASE_TYPE ease, ActionPtr action)
{
    // Null passes through, so an optional step can be wrapped and still be left out by its group.
    if (action)
        action->setupTweenAndEase(tween, ease);
    return action;
}

ActionPtr withId(uint32_t id, ActionPtr action)
{
    if (action)
        action->setId(id);
    return action;
}

}  // namespace act

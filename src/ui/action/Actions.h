#pragma once

// Everything that a feature needs to compose actions; see docs/animation.md.

#include "ui/action/ActionHandle.h"
#include "ui/action/ActionMgr.h"
#include "ui/action/ControlActions.h"
#include "ui/action/GroupActions.h"
#include "ui/action/PathActions.h"
#include "ui/action/PropertyActions.h"

/// Runs `action` until it ends or `owner` dies, so its lambdas may capture the owner. Returns the action, which is
/// good until the manager's next update; null for null.
IAction* runAction(IEventDispatcher* owner, ActionPtr action);

/// Builders of actions. Times are seconds, angles radians.
namespace act {

inline constexpr int kForever = -1;

ActionPtr alphaTo(IWindow* window, float from, float to, float duration);
ActionPtr moveTo(IWindow* window, Point from, Point to, float duration);
ActionPtr moveBy(IWindow* window, Point delta, float duration);
ActionPtr scaleTo(IWindow* window, Point from, Point to, float duration);
ActionPtr scaleTo(IWindow* window, float from, float to, float duration);
ActionPtr scaleBy(IWindow* window, Point delta, float duration);
ActionPtr rotateTo(IWindow* window, float from, float to, float duration);
ActionPtr rotateBy(IWindow* window, float delta, float duration);
ActionPtr tintTo(IWindow* window, Color from, Color to, float duration);
ActionPtr whiten(IWindow* window, float from, float to, float duration);
ActionPtr bezier(IWindow* window, std::vector<Point> controls, float duration);
ActionPtr delay(float duration);

// With an owner these take a member function of it or a lambda, and do not call it after the owner's death. Without
// one they take a lambda and rely on the owner that the whole action was run for.
ActionPtr call(IEventDispatcher* owner, Callback<void(ActionEvent&)> function);
ActionPtr call(std::function<void()> function);
ActionPtr lerp(IEventDispatcher* owner, Callback<void(float)> receiver, float from, float to, float duration);
ActionPtr lerp(std::function<void(float)> receiver, float from, float to, float duration);
ActionPtr waitUntil(IEventDispatcher* owner, Callback<bool()> predicate);
ActionPtr waitFor(IEventDispatcher* source, std::string_view eventId);

ActionPtr loop(int times, ActionPtr action);
/// Gives a single action its curve; on a group it changes nothing.
ActionPtr eased(TweenUtil::TWEEN_TYPE tween, TweenUtil::EASE_TYPE ease, ActionPtr action);
ActionPtr withId(uint32_t id, ActionPtr action);

/// One after another; null steps are left out.
template <class... Steps>
std::unique_ptr<ActionSequeue> sequence(Steps... steps)
{
    auto group = std::make_unique<ActionSequeue>();
    (group->addAction(std::move(steps)), ...);
    return group;
}

/// Side by side; null parts are left out.
template <class... Parts>
std::unique_ptr<ActionCombine> combine(Parts... parts)
{
    auto group = std::make_unique<ActionCombine>();
    (group->addAction(std::move(parts)), ...);
    return group;
}

}  // namespace act

#pragma once

#include "game/effects/UiAnimationUtil.h"
#include "game/script/ScriptObjects.h"
#include "game/script/bindings/Runtime.h"
#include "ui/action/Actions.h"

/// Actions for scripts. One that a script makes is the script's until it is given to the manager or to another action.
namespace script {

using TweenType = TweenUtil::TWEEN_TYPE;
using EaseType = TweenUtil::EASE_TYPE;

/// Gives the action away if that is asked for and the script still has it, and otherwise lends it.
inline HeldAction handOver(IAction* action, bool give)
{
    if (!action)
        return nullptr;
    if (ActionPtr owned = give ? ScriptObjects::current().release(action) : nullptr)
        return owned;
    return *action;
}

template <class Action>
inline constexpr auto newAction = [](const auto&... args) { return ScriptObjects::current().make<Action>(args...); };

inline constexpr auto newActionAlphaTo = newAction<ActionAlphaTo>;
inline constexpr auto newActionBeizer = newAction<ActionBeizer>;
inline constexpr auto newActionCombine = newAction<ActionCombine>;
inline constexpr auto newActionDelay = newAction<ActionDelay>;
inline constexpr auto newActionMoveBy = newAction<ActionMoveBy>;
inline constexpr auto newActionMoveTo = newAction<ActionMoveTo>;
inline constexpr auto newActionRotateBy = newAction<ActionRotateBy>;
inline constexpr auto newActionRotateTo = newAction<ActionRotateTo>;
inline constexpr auto newActionScaleBy = newAction<ActionScaleBy>;
inline constexpr auto newActionScaleTo = newAction<ActionScaleTo>;
inline constexpr auto newActionSequeue = newAction<ActionSequeue>;
inline constexpr auto newActionTintTo = newAction<ActionTintTo>;

inline ActionCallback* newActionCallback(Function callback, uint32_t id)
{
    return newAction<ActionCallback>(callback.keep(), id);
}

inline ActionLerp* newActionLerp(Function receiver, float from, float to, float duration, uint32_t id)
{
    return newAction<ActionLerp>(receiver.keep(), from, to, duration, id);
}

/// A loop that would be nested too deeply runs nothing.
inline ActionLoop* newActionLoop(IAction* inner, int32_t times, uint32_t id, bool ownsInner)
{
    ScriptObjects& objects = ScriptObjects::current();
    if (!objects.mayNest(nullptr, inner))
        inner = nullptr;
    auto* loop = objects.make<ActionLoop>(handOver(inner, ownsInner), times, id);
    objects.nest(loop, inner);
    return loop;
}

/// Takes nothing that holds the group already, or that would nest too deeply.
inline void addAction(ActionGroup* self, IAction* action, bool owned)
{
    ScriptObjects& objects = ScriptObjects::current();
    if (!action || !objects.mayNest(self, action))
        return;
    self->addAction(handOver(action, owned));
    objects.nest(self, action);
}

inline bool runAction(ActionMgr* self, IAction* action, bool deleteWhenDone)
{
    return self->runAction(handOver(action, deleteWhenDone));
}

inline bool popupWindow(IWindow* window, float alphaFrom, float scaleFrom, float duration, bool /*unused*/,
                        float overshoot1, float overshoot2, float stepDuration)
{
    return window &&
           UiAnimationUtil::popupWindow(window, alphaFrom, scaleFrom, duration, overshoot1, overshoot2, stepDuration);
}

}  // namespace script

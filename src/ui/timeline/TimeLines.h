#pragma once

// Everything that a feature needs to compose flows; see docs/animation.md.

#include "ui/timeline/ActionTimeLine.h"
#include "ui/timeline/RootTimeLine.h"
#include "ui/timeline/TimeLineHandle.h"

/// Builders of timeline steps. A function is a lambda or a member function of `owner`, and is not called after the
/// owner's death.
namespace atl {

/// A step with no work of its own, to add children to.
engine::Ref<TimeLine> group(std::string name);
/// Calls the function when it starts, and ends at its first update.
engine::Ref<ProxyTimeLine> call(IEventDispatcher* owner, ProxyTimeLine::Hook function, std::string name = {});
/// Calls `onStart`, if given, and lasts `seconds`; for ever when that is negative.
engine::Ref<ProxyTimeLine> timed(IEventDispatcher* owner, float seconds, ProxyTimeLine::Hook onStart = {},
                                 std::string name = {});
/// Calls the function in every frame, with the frame's time, for as long as it returns true.
engine::Ref<ProxyTimeLine> work(IEventDispatcher* owner, ProxyTimeLine::UpdateHook function, std::string name = {});
/// Plays an action, whose lambdas may capture the owner.
engine::Ref<ActionTimeLine> play(IEventDispatcher* owner, ActionPtr action, std::string name = "ActionTimeLine");

/// Has `handler` called when `step` is over, whether it ran, was aborted or was skipped.
template <class Listener, class Handler>
void whenOver(TimeLine& step, Listener* listener, Handler handler)
{
    step.registerEvent(TimeLineEvent::TIME_LINE_END, listener, handler);
    step.registerEvent(TimeLineEvent::TIME_LINE_SKIP_BEGIN, listener, handler);
}

}  // namespace atl

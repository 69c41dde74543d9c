/*
 * Builds timeline steps that belong to no parent yet; the caller adds them to one or hands them to
 * a TimeLineHandle. Calls, timed steps and work done in every frame share one class and differ
 * only in the arguments passed to it, while actions have a class of their own.
 */
#include "ui/timeline/TimeLines.h"

using engine::makeRef;
using engine::Ref;

namespace atl {

Ref<TimeLine> group(std::string name)
{
    return makeRef<TimeLine>(std::move(name));
}

Ref<ProxyTimeLine> call(IEventDispatcher* owner, ProxyTimeLine::Hook function, std::string name)
{
    return makeRef<ProxyTimeLine>(std::move(name), owner, std::move(function));
}

Ref<ProxyTimeLine> timed(IEventDispatcher* owner, float seconds, ProxyTimeLine::Hook onStart, std::string name)
{
    return makeRef<ProxyTimeLine>(std::move(name), owner, std::move(onStart), true, seconds);
}

Ref<ProxyTimeLine> work(IEventDispatcher* owner, ProxyTimeLine::UpdateHook function, std::string name)
{
    return makeRef<ProxyTimeLine>(std::move(name), owner, nullptr, false, 0.f, std::move(function));
}

Ref<ActionTimeLine> play(IEventDispatcher* owner, ActionPtr action, std::string name)
{
    return makeRef<ActionTimeLine>(std::move(action), owner, std::move(name));
}

}  // namespace atl

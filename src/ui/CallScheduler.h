#pragma once

#include "base/IEventDispatcher.h"

#include <memory>
#include <vector>

/// One-shot calls that come due on frame time. A call whose target has been destroyed is never made.
class CallScheduler {
public:
    /// `handler` is a member function of `target` or a lambda; it takes the event given to `update`, or nothing.
    template <class Target, class Handler>
    void schedule(float delay, Target* target, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            m_calls.push_back({delay, target, event_handler::identityOf(handler),
                               std::make_unique<event_handler::Member<Target, Handler>>(target, handler)});
        else
            m_calls.push_back(
                {delay, target, {}, std::make_unique<event_handler::Closure<Handler>>(std::move(handler))});
    }

    /// Drops the target's calls of that handler; without one, all of its calls.
    void cancel(const IEventDispatcher* target, const event_handler::Identity* handler = nullptr);
    void cancelAll();

    /// Makes the calls that are due, in the order of their scheduling. Those that they schedule age in the same walk.
    void update(float dt, IEvent& event);

private:
    struct UPDATE_INFO_tag {
        float timeLeft;
        WeakRef<IEventDispatcher> target;  ///< Null once the call is made or dropped.
        event_handler::Identity identity;
        std::unique_ptr<event_handler::Callable> handler;
    };

    std::vector<UPDATE_INFO_tag> m_calls;
};

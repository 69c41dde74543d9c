#include "ui/CallScheduler.h"

namespace {

/// A call that keeps scheduling itself with less than a frame's delay would otherwise never let the frame end.
constexpr size_t kMaxChainedCalls = 1000;

}  // namespace

void CallScheduler::cancel(const IEventDispatcher* target, const event_handler::Identity* handler)
{
    for (UPDATE_INFO_tag& call : m_calls) {
        if (call.target == target && (!handler || call.identity == *handler))
            call.target.reset();
    }
}

void CallScheduler::cancelAll()
{
    for (UPDATE_INFO_tag& call : m_calls)
        call.target.reset();
}

void CallScheduler::update(float dt, IEvent& event)
{
    const size_t limit = m_calls.size() + kMaxChainedCalls;
    for (size_t i = 0; i < m_calls.size() && i < limit; ++i) {
        UPDATE_INFO_tag& call = m_calls[i];
        call.timeLeft -= dt;
        if (!call.target || call.timeLeft > 0)
            continue;
        call.target.reset();
        const auto handler = std::move(call.handler);
        handler->call(event);
    }
    std::erase_if(m_calls, [](const UPDATE_INFO_tag& call) { return !call.target; });
}

/*
 * Keeps a weak reference to one flow that the root timeline holds, and has the root remove it when
 * another is run or the handle dies.
 */
#include "ui/timeline/TimeLineHandle.h"

#include "ui/timeline/RootTimeLine.h"

#include <utility>

TimeLineHandle::~TimeLineHandle()
{
    if (m_flow)
        m_flow->forget(m_owner);
    cancel();
}

TimeLine* TimeLineHandle::run(engine::Ref<TimeLine> flow, float delay)
{
    cancel();
    m_flow = RootTimeLine::getInstance().addSubTimeLine(std::move(flow), nullptr, delay);
    return m_flow.get();
}

bool TimeLineHandle::cancel()
{
    TimeLine* flow = get();
    // Cleared before the removal, so that get() already returns null in any hook that the removal
    // calls.
    m_flow = {};
    return RootTimeLine::getInstance().removeSubTimeLine(flow);
}

TimeLine* TimeLineHandle::get() const
{
    return m_flow && !m_flow->isEnded() ? m_flow.get() : nullptr;
}

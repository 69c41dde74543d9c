#pragma once

#include "ui/timeline/TimeLine.h"

/// A member that runs one flow at a time under the root timeline, forgets it when it ends and cancels it when the
/// owner dies: `TimeLineHandle m_intro{this};`.
class TimeLineHandle {
public:
    explicit TimeLineHandle(IEventDispatcher* owner) : m_owner(*owner) {}
    /// Cancels the flow without calling the owner's hooks and listeners, for the owner is half destroyed by now.
    ~TimeLineHandle();
    TimeLineHandle(const TimeLineHandle&) = delete;
    TimeLineHandle& operator=(const TimeLineHandle&) = delete;

    /// Cancels the current flow and starts `flow` after `delay` seconds. Returns it; null starts nothing.
    TimeLine* run(engine::Ref<TimeLine> flow, float delay = 0);
    /// Aborts the flow, with its hooks and events. Returns whether there was one.
    bool cancel();

    /// The flow, from run until it has ended; else null.
    TimeLine* get() const;
    bool isActive() const { return get() != nullptr; }

private:
    IEventDispatcher& m_owner;
    WeakRef<TimeLine> m_flow;
};

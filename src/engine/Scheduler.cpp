/*
 * Runs a frame in a fixed order: the nodes tick first, then the interval callbacks by ascending
 * id. Callbacks may add or remove work while the lists are walked, so a removed node becomes a
 * null and the next interval is found again by id. What is added during a tick waits for the next
 * one.
 */
#include "engine/Scheduler.h"

#include "engine/Immortal.h"
#include "engine/Node.h"
#include "engine/Timing.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::getInstance()
{
    static Immortal<Scheduler> instance = new Scheduler;
    return *instance;
}

Scheduler::Id Scheduler::callEvery(float interval, std::function<void(float)> callback)
{
    m_intervals.emplace(++m_lastId, Interval{interval, 0, std::move(callback)});
    return m_lastId;
}

void Scheduler::cancel(Id id)
{
    m_intervals.erase(id);
}

void Scheduler::tick(float dt)
{
    ++m_frame;
    m_frameTime = dt;
    // Taken before the nodes run, so that an interval they register is not charged with this
    // frame's time.
    const Id lastId = m_lastId;
    tickNodes(dt);
    tickIntervals(dt, lastId);
}

void Scheduler::clear()
{
    m_intervals.clear();
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i])
            m_nodes[i]->cancelWork();
    }
}

void Scheduler::add(Node& node)
{
    m_nodes.push_back(&node);
}

void Scheduler::remove(Node& node)
{
    std::replace(m_nodes.begin(), m_nodes.end(), &node, static_cast<Node*>(nullptr));
}

void Scheduler::tickNodes(float dt)
{
    std::erase(m_nodes, nullptr);
    // The live size is checked too, since a nested tick() would erase nulls and shorten the
    // vector.
    for (size_t i = 0, count = m_nodes.size(); i < count && i < m_nodes.size(); ++i) {
        if (m_nodes[i])
            m_nodes[i]->tick(dt);
    }
}

void Scheduler::tickIntervals(float dt, Id lastId)
{
    for (auto next = m_intervals.begin(); next != m_intervals.end() && next->first <= lastId;) {
        const Id id = next->first;
        Interval& interval = next->second;
        interval.elapsed += dt;
        if (interval.elapsed >= interval.length - kTimeTolerance) {
            const auto callback = interval.callback;  // It may cancel itself.
            // The elapsed time is reset before the callback runs, and the surplus is not carried
            // over: with length 1 and dt 0.4 the call gets 1.2 and counting restarts at 0.
            callback(std::exchange(interval.elapsed, 0));
        }
        next = m_intervals.upper_bound(id);
    }
}

}  // namespace engine

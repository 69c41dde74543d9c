#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

class Node;

/// Hands the time of each frame to the running nodes, then to the interval callbacks.
class Scheduler {
public:
    /// Never 0.
    using Id = uint64_t;

    static Scheduler& getInstance();

    /// Calls back every `interval` seconds, at most once a frame, with the time since the last call.
    [[nodiscard]] Id callEvery(float interval, std::function<void(float)> callback);
    /// Safe from inside any callback; an unknown id is ignored.
    void cancel(Id id);

    /// One frame. The director calls it; a test that has no scene may too.
    void tick(float dt);
    /// The number of ticks begun, and the length of the latest.
    uint64_t frame() const { return m_frame; }
    float frameTime() const { return m_frameTime; }

    /// Cancels every interval callback and the work of every running node.
    void clear();

private:
    friend class Node;

    struct Interval {
        float length;
        float elapsed;
        std::function<void(float)> callback;
    };

    Scheduler() = default;

    void add(Node& node);
    void remove(Node& node);
    void tickNodes(float dt);
    void tickIntervals(float dt, Id lastId);

    std::vector<Node*> m_nodes;  ///< A removed node leaves a null until the next tick.
    std::map<Id, Interval> m_intervals;
    Id m_lastId = 0;
    uint64_t m_frame = 0;
    float m_frameTime = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

/// A seedable generator that gives the same numbers on every platform. It is for play, never for secrets.
/// One generator belongs to one thread: the client uses `shared()`, a server owns its own.
class Random {
public:
    /// The client's generator, for the main thread.
    static Random& shared();

    explicit Random(uint64_t seed = 0) : m_state(seed) {}

    void seed(uint64_t value) { m_state = value; }

    /// 64 random bits.
    uint64_t next();
    /// In [0, count); 0 when the count is 0.
    size_t index(size_t count);
    /// In [low, high], both included; `low` when the range is empty.
    int32_t between(int32_t low, int32_t high);
    /// In [0, 1).
    double unit();
    /// Between the two, in either order.
    float uniform(float from, float to);
    /// True with the given probability.
    bool chance(double probability) { return unit() < probability; }

    /// One of the items, of which there must be at least one.
    decltype(auto) pick(auto&& items) { return *std::next(std::begin(items), index(std::size(items))); }

    void shuffle(auto&& items)
    {
        for (size_t left = std::size(items); left > 1; --left)
            std::swap(items[left - 1], items[index(left)]);
    }

private:
    uint64_t m_state;
};

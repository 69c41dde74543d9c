#pragma once

#include "base/Random.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The ways in which the events leave things to chance.
namespace server {

/// A place on a wheel of cash prizes.
struct WheelPrize {
    int32_t cash = 0;
    int32_t weight = 1;

    void fields(auto& io) { io("cash", cash)("weight", weight); }
};

/// The index of one of the prizes, of which there must be at least one.
inline size_t spinWheel(Random& random, std::span<const WheelPrize> prizes)
{
    int32_t total = 0;
    for (const WheelPrize& prize : prizes)
        total += prize.weight;
    int32_t mark = random.between(1, total);
    size_t index = 0;
    while (index + 1 < prizes.size() && (mark -= prizes[index].weight) > 0)
        ++index;
    return index;
}

/// The outcome that a test has stacked, if there is one.
template <class T>
std::optional<T> takeStacked(std::deque<T>& stacked)
{
    if (stacked.empty())
        return std::nullopt;
    const T next = stacked.front();
    stacked.pop_front();
    return next;
}

/// Things that are found under daubed cells.
struct Drops {
    double chance = 0;                              ///< For each daub.
    std::map<int32_t, std::vector<int32_t>> rooms;  ///< By the id of the thing.

    void fields(auto& io) { io("chance", chance)("rooms", rooms); }

    /// The id of what one daub in that room finds.
    std::optional<int32_t> roll(Random& random, int32_t roomId) const
    {
        std::vector<int32_t> hidden;
        for (const auto& [id, places] : rooms) {
            if (std::ranges::count(places, roomId) > 0)
                hidden.push_back(id);
        }
        if (hidden.empty() || !random.chance(chance))
            return std::nullopt;
        return random.pick(hidden);
    }
};

}  // namespace server

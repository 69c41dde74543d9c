#pragma once

#include "server/Reward.h"

#include <algorithm>
#include <span>
#include <vector>

namespace server {

/// Adds a reward to a list that has one entry for each kind.
inline void addToPile(std::vector<Reward>& pile, const Reward& reward)
{
    const auto same = std::ranges::find_if(
        pile, [&](const Reward& other) { return other.type == reward.type && other.id == reward.id; });
    if (same != pile.end())
        same->count += reward.count;
    else
        pile.push_back(reward);
}

inline std::vector<_ST_REWARD> toWire(std::span<const Reward> rewards)
{
    std::vector<_ST_REWARD> wire(rewards.size());
    std::ranges::transform(rewards, wire.begin(), &Reward::toWire);
    return wire;
}

}  // namespace server

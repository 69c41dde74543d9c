#pragma once

#include "protocol/Reward.h"

#include <cstdint>

namespace server {

/// An amount of something: a prize or a price. The rules file gives the type by its number.
struct Reward {
    static Reward coins(int64_t amount) { return {RewardType::Coins, 0, amount}; }
    static Reward cash(int64_t amount) { return {RewardType::Cash, 0, amount}; }

    RewardType type = RewardType::Coins;
    int32_t id = 0;  ///< Which boost or collection item; for a boost, 0 means any.
    int64_t count = 0;

    _ST_REWARD toWire() const { return {type, id, static_cast<int32_t>(count)}; }

    bool operator==(const Reward&) const = default;
    void fields(auto& io) { io("type", type)("id", id)("count", count); }
};

}  // namespace server

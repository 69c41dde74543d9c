#pragma once

#include <cstdint>
#include <vector>

namespace server {

class Player;
class World;

/// What a collection set or a rank pays. Unlike a `Reward` it may hold experience, and is numbered differently.
struct Prize {
    enum class Kind : uint8_t { Coins = 1, Gems, Experience, Boosts };

    struct Share {
        Kind kind;
        int32_t amount;
    };

    int32_t coins = 0;
    int32_t gems = 0;
    int32_t experience = 0;
    int32_t boosts = 0;
    int32_t boostId = 0;  ///< 0 for any.

    /// Those that are not nothing, by kind.
    std::vector<Share> shares() const;
    void payTo(Player& player, World& world) const;
    Prize& operator+=(const Prize& more);

    void fields(auto& io)
    {
        io("coins", coins)("gems", gems)("experience", experience)("boosts", boosts)("boostId", boostId);
    }
};

}  // namespace server

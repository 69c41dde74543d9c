#pragma once

#include <cstdint>

/// A few messages number their rewards in a way of their own; their fields are plain integers and say how.
enum class RewardType : int32_t {
    None = 0,
    Coins = 1,
    Cash = 2,
    Boost = 3,
    CollectionPiece = 4,
    Ruby = 5,
    JackpotTicket = 6,
};

/// So many of something that the player is given.
struct _ST_REWARD {
    RewardType type = RewardType::None;
    int32_t id = 0;  ///< Which boost or collection piece.
    int32_t count = 0;

    bool operator==(const _ST_REWARD&) const = default;
    void fields(auto& io) { io(type, id, count); }
};

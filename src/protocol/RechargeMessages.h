#pragma once

#include "protocol/BasicMsg.h"

// The shop's first-purchase gift and its bonus.

/// The gift for the first purchase.
struct MsgChargeGiftInit final : ServerMsg<MsgChargeGiftInit, 1060> {
    enum class State : uint8_t {
        NotEarned = 0,
        Collectable = 1,
        Collected = 2,
    };

    struct _ST_GIFT {
        uint8_t type = 0;  ///< 1 coins, 2 cash, 3 a random boost.
        int32_t id = 0;
        int32_t count = 0;

        void fields(auto& io) { io(type, id, count); }
    };

    State state{};
    std::vector<_ST_GIFT> gifts;

    void fields(auto& io) { io(state, wire::list<uint16_t>(gifts)); }
};

/// Collects the gift.
struct MsgChargeGiftReq final : ServerMsg<MsgChargeGiftReq, 1061> {};

/// Whether it was collected.
struct MsgChargeGiftAck final : ServerMsg<MsgChargeGiftAck, 1062> {
    uint8_t result = 0;  ///< 0 collected.

    void fields(auto& io) { io(result); }
};

/// The bonus on every offer.
struct MsgChargePromotion final : ServerMsg<MsgChargePromotion, 1124> {
    int32_t bonusActive = 0;  ///< 1 for yes.
    std::array<int32_t, 2> unused{};
    int32_t bonusPercent = 0;

    void fields(auto& io) { io(bonusActive, unused, bonusPercent); }
};

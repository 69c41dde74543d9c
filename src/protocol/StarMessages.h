#pragma once

#include "protocol/BasicMsg.h"

// The star membership.

/// The state of the membership.
struct MsgVipInfo final : ServerMsg<MsgVipInfo, 1050> {
    int32_t remainingSeconds = 0;  ///< 0 or less: not a member.
    int32_t willExpire = 0;        ///< 1 for yes.

    void fields(auto& io) { io(remainingSeconds, willExpire); }
};

/// The membership has been extended.
struct MsgVipBuyTimeNotify final : ServerMsg<MsgVipBuyTimeNotify, 1049> {
    int32_t hours = 0;

    void fields(auto& io) { io(hours); }
};

/// Today's free star time. It also answers `MsgPresentVipTimeReceive`.
struct MsgPresentVipNotiy final : ServerMsg<MsgPresentVipNotiy, 1115> {
    uint8_t collected = 0;  ///< 1 for yes.
    int32_t freeSeconds = 0;

    void fields(auto& io) { io(collected, freeSeconds); }
};

/// Collects the free star time.
struct MsgPresentVipTimeReceive final : ServerMsg<MsgPresentVipTimeReceive, 1116> {};

/// Has the lobby advertise the membership.
struct MsgPresentVipPromotion final : ServerMsg<MsgPresentVipPromotion, 1117> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

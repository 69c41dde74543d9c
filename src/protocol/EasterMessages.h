#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// The easter room's eggs.

/// Whether the event runs, and from when to when.
struct MsgEasterEggConfig final : ServerMsg<MsgEasterEggConfig, 1144> {
    struct Date {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;

        void fields(auto& io) { io(year, month, day); }
    };

    uint8_t active = 0;
    Date start;
    Date end;

    void fields(auto& io) { io(active, start, end); }
};

/// Opens the eggs of the round.
struct MsgEasterEggRewardReq final : ServerMsg<MsgEasterEggRewardReq, 1145> {};

/// What was in them.
struct MsgEasterEggRewardAck final : ServerMsg<MsgEasterEggRewardAck, 1146> {
    uint32_t result = 1;  ///< 0 success.
    std::vector<_ST_REWARD> rewards;

    void fields(auto& io) { io(result, wire::list<uint32_t>(rewards)); }
};

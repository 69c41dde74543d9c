#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// The jackpot room.

/// Asks for `MsgJackpotConfig`.
struct MsgJackpotQuery final : ServerMsg<MsgJackpotQuery, 1166> {};

/// The pool, the price of a play and the latest winners.
struct MsgJackpotConfig final : ServerMsg<MsgJackpotConfig, 1167> {
    struct _ST_JACKPOT_REWARD {
        uint32_t unused1 = 0;
        uint64_t unused2 = 0;
        int32_t cashWon = 0;
        std::string name;

        void fields(auto& io) { io(unused1, unused2, cashWon, name); }
    };

    uint64_t unused = 0;
    int32_t pool = 0;
    int32_t tickets = 0;     ///< The player's.
    int32_t cashNeeded = 0;  ///< The price when the tickets do not suffice.
    int32_t ticketsNeeded = 0;
    std::vector<_ST_JACKPOT_REWARD> winners;

    void fields(auto& io) { io(unused, pool, tickets, cashNeeded, ticketsNeeded, wire::list<uint32_t>(winners)); }
};

/// The player has won the jackpot.
struct MsgJackpotReward final : ServerMsg<MsgJackpotReward, 1168> {
    uint64_t unused = 0;
    int32_t cashWon = 0;

    void fields(auto& io) { io(unused, cashWon); }
};

/// A daub has won a box.
struct MsgJackpotMarkReward final : ServerMsg<MsgJackpotMarkReward, 1169> {
    _ST_REWARD reward;

    void fields(auto& io) { io(reward); }
};

/// The player's tickets.
struct MsgJackpotState final : ServerMsg<MsgJackpotState, 1183> {
    int32_t tickets = 0;

    void fields(auto& io) { io(tickets); }
};

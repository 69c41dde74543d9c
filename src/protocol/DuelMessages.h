#pragma once

#include "protocol/BasicMsg.h"

// The one-against-one bingo duel.

/// The tiers. It comes unasked.
struct Msg1v1ConfigAck final : ServerMsg<Msg1v1ConfigAck, 1212> {
    struct _RoundCfg {
        int32_t tier = 0;
        int32_t buyIn = 0;  ///< The cash that each player stakes.
        std::array<int32_t, 2> extras{};
        float rate = 0;

        /// The winner's pot. The sum must stay in `float`: widened, 0.9 of twice 100 comes to 179.
        int32_t prize() const
        {
            const float pot = (rate + rate) * static_cast<float>(buyIn);
            return pot > 0 && pot < static_cast<float>(INT32_MAX) ? static_cast<int32_t>(pot) : 0;
        }
        void fields(auto& io) { io(tier, buyIn, extras, rate); }
    };

    std::vector<_RoundCfg> tiers;

    void fields(auto& io) { io(wire::list<uint32_t>(tiers)); }
};

/// Looks for an opponent.
struct Msg1v1MatchReq final : ServerMsg<Msg1v1MatchReq, 1213> {
    int32_t tier = 0;

    void fields(auto& io) { io(tier); }
};

/// One has been found.
struct Msg1v1MatchAck final : ServerMsg<Msg1v1MatchAck, 1214> {
    std::string opponentName;
    int32_t opponentHeadId = 0;

    void fields(auto& io) { io(opponentName, opponentHeadId); }
};

/// Stops looking.
struct Msg1v1CancelReq final : ServerMsg<Msg1v1CancelReq, 1215> {};

/// The search has stopped.
struct Msg1v1CancelAck final : ServerMsg<Msg1v1CancelAck, 1216> {};

/// The player has seen the opponent and is ready.
struct Msg1v1ReadyReq final : ServerMsg<Msg1v1ReadyReq, 1217> {};

/// The duel begins.
struct Msg1v1StartAck final : ServerMsg<Msg1v1StartAck, 1218> {};

/// The duel is over.
struct Msg1v1OverAck final : ServerMsg<Msg1v1OverAck, 1219> {
    int32_t result = 0;  ///< 1 when the player has won.
    std::array<int32_t, 3> extras{};

    void fields(auto& io) { io(result, extras); }
};

/// The opponent has a bingo.
struct Msg1v1EnemyBingoAck final : ServerMsg<Msg1v1EnemyBingoAck, 1220> {};

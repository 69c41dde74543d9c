#pragma once

#include "protocol/BasicMsg.h"

// The six leaderboards. A board's number is kind * 2 + duration: the kind is 0 bingos, 1 coins spent or 2 experience,
// the duration 1 daily or 2 weekly.

/// Asks for a board's rows.
struct MsgRankQueryReq final : ServerMsg<MsgRankQueryReq, 1131> {
    uint8_t board = 0;

    void fields(auto& io) { io(board); }
};

/// One page of them.
struct MsgRankQueryAck final : ServerMsg<MsgRankQueryAck, 1132> {
    /// Other values bring no rows.
    enum class Kind : uint8_t {
        NoRows = 1,
        Replace = 3,
        Append = 4,
        OwnRow = 5,
    };

    struct stInfo {
        uint64_t playerId = 0;
        std::string name;  ///< At most 32 bytes travel.
        int16_t rank = 0;
        int16_t level = 0;
        int32_t headId = 0;
        int32_t value = 0;  ///< What the board counts.

        void fields(auto& io) { io(playerId, wire::FixedText{.text = name, .size = 32}, rank, level, headId, value); }
    };

    uint8_t board = 0;
    Kind kind = Kind::NoRows;
    uint8_t lastPage = 0;  ///< 1 for yes.
    int32_t secondsToPayout = 65535;
    std::vector<stInfo> rows;

    void fields(auto& io) { io(board, kind, lastPage, secondsToPayout, wire::list<uint8_t>(rows)); }
};

/// Asks for a board's prizes.
struct MsgRankQueryRewardReq final : ServerMsg<MsgRankQueryRewardReq, 1133> {
    uint8_t board = 0;

    void fields(auto& io) { io(board); }
};

/// The prizes, tier by tier.
struct MsgRankQueryRewardAck final : ServerMsg<MsgRankQueryRewardAck, 1134> {
    struct stReward {
        struct stPrize {
            uint8_t type = 0;  ///< 1 coins, 2 gems, 3 experience, 4 boosts.
            int32_t amount = 0;
            uint32_t unused = 0;

            void fields(auto& io) { io(type, amount, unused); }
        };

        int16_t firstRank = 0;
        int16_t lastRank = 0;
        std::vector<stPrize> prizes;

        void fields(auto& io) { io(firstRank, lastRank, wire::list<uint8_t>(prizes)); }
    };

    uint8_t board = 0;
    uint8_t result = 0;           ///< 0 success.
    int32_t intervalMinutes = 0;  ///< Between two payments.
    std::vector<stReward> tiers;

    void fields(auto& io) { io(board, result, intervalMinutes, wire::list<uint8_t>(tiers)); }
};

/// Rewards that the player has earned on a board.
struct MsgRankRewardNotify final : ServerMsg<MsgRankRewardNotify, 1135> {
    struct stReward {
        uint8_t type = 0;    ///< 1 coins, 2 gems, 3 experience, 4 boosts.
        int32_t amount = 0;  ///< For boosts, their id.
        int32_t count = 0;

        void fields(auto& io) { io(type, amount, count); }
    };

    uint8_t board = 0;
    uint64_t unused = 0;
    std::vector<stReward> rewards;

    void fields(auto& io) { io(board, unused, wire::list<uint8_t>(rewards)); }
};

/// Asks for a ranked player's profile.
struct MsgRankQueryProfileReq final : ServerMsg<MsgRankQueryProfileReq, 1136> {
    uint64_t playerId = 0;
    uint64_t ownId = 0;

    void fields(auto& io) { io(playerId, ownId); }
};

/// The profile.
struct MsgRankQueryProfileAck final : ServerMsg<MsgRankQueryProfileAck, 1137> {
    struct Totals {
        int32_t bingos = 0;
        int32_t coinsSpent = 0;
        int32_t experience = 0;
        int32_t monthBingos = 0;
        int32_t monthCoinsSpent = 0;
        int32_t monthExperience = 0;
    };

    uint64_t playerId = 0;
    uint64_t unused = 0;
    uint8_t result = 0;  ///< 0 found.
    int32_t headId = 1;  ///< Below 1: the player's own picture.
    Totals totals;

    void fields(auto& io) { io(playerId, unused, result, headId, wire::block(totals)); }
};

/// The player's own ranks.
struct MsgRankTopUpdate final : ServerMsg<MsgRankTopUpdate, 1138> {
    std::array<int32_t, 7> ranks{};  ///< By board number; entry 0 is not used.

    void fields(auto& io) { io(wire::block(ranks)); }
};

/// A board's reward is ready to be collected.
struct MsgRankRewardReceive final : ServerMsg<MsgRankRewardReceive, 1139> {
    uint8_t board = 0;

    void fields(auto& io) { io(board); }
};

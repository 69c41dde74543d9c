#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/CardPos.h"
#include "protocol/Reward.h"

// The scratch-card tournament. Of a prize given as cash and coins, the coins count unless they are 0.

/// Asks for `MsgScratchInfo`.
struct MsgScratchQuery final : ServerMsg<MsgScratchQuery, 1198> {};

/// The tournament and the player's standing in it.
struct MsgScratchInfo final : ServerMsg<MsgScratchInfo, 1199> {
    struct _ST_RANK_REWARD {
        uint32_t unused = 0;
        uint64_t playerId = 0;
        std::string name;
        int32_t score = 0;
        int32_t rank = 0;
        int32_t headId = 0;  ///< Below 1: the player's own picture.
        int32_t prizeCash = 0;
        int64_t prizeCoins = 0;

        void fields(auto& io) { io(unused, playerId, name, score, rank, headId, prizeCash, prizeCoins); }
    };

    struct _ST_EVENT_TIME {
        int32_t eventId = 0;
        int32_t seconds = 0;
        uint32_t unused = 0;

        void fields(auto& io) { io(eventId, seconds, unused); }
    };

    uint64_t unused1 = 0;
    int32_t remainingSeconds = 0;
    uint32_t unused2 = 0;
    int32_t maxPower = 0;
    int32_t power = 0;
    RewardType powerPriceType{};  ///< What buying power is paid with.
    int32_t powerPrice = 0;
    uint32_t unused3 = 0;
    int32_t rank = 0;
    int32_t score = 0;
    int32_t prizeCash = 0;  ///< The prize for that rank.
    int64_t prizeCoins = 0;
    _ST_REWARD extraReward;  ///< For reaching `nextExtraScore`.
    int32_t nextExtraScore = 0;
    std::vector<_ST_RANK_REWARD> leaders;
    std::vector<_ST_EVENT_TIME> eventTimes;

    void fields(auto& io)
    {
        io(unused1, remainingSeconds, unused2, maxPower, power, powerPriceType, powerPrice, unused3, rank, score,
           prizeCash, prizeCoins, extraReward, nextExtraScore, wire::list<uint32_t>(leaders),
           wire::list<uint32_t>(eventTimes));
    }
};

/// Buys power.
struct MsgScratchBuyTicketReq final : ServerMsg<MsgScratchBuyTicketReq, 1200> {};

/// Whether it was bought.
struct MsgScratchBuyTicketAck final : ServerMsg<MsgScratchBuyTicketAck, 1201> {
    uint32_t result = 0;  ///< 0 bought, 2 not enough coins, 3 not enough cash.
    int32_t power = 0;

    void fields(auto& io) { io(result, power); }
};

/// Asks for a stretch of the ranking.
struct MsgScratchRankQuery final : ServerMsg<MsgScratchRankQuery, 1202> {
    uint64_t unused = 0;
    int32_t firstRank = 0;
    int32_t lastRank = 0;

    void fields(auto& io) { io(unused, firstRank, lastRank); }
};

/// One page of it.
struct MsgScratchRankAck final : ServerMsg<MsgScratchRankAck, 1203> {
    uint64_t unused = 0;
    uint32_t append = 0;  ///< 0 replaces the rows held.
    int32_t nextExtraScore = 0;
    uint32_t lastPage = 0;  ///< 1 for yes.
    std::vector<MsgScratchInfo::_ST_RANK_REWARD> rows;

    void fields(auto& io) { io(unused, append, nextExtraScore, lastPage, wire::list<uint32_t>(rows)); }
};

/// A scratch has uncovered a reward.
struct MsgScratchCardReward final : ServerMsg<MsgScratchCardReward, 1204> {
    _ST_REWARD reward;
    int32_t score = 0;  ///< Gained.
    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;

    void fields(auto& io) { io(reward.type, reward.count, reward.id, score, card, row, column); }
};

/// What yesterday's rank has won.
struct MsgScratchRankReward final : ServerMsg<MsgScratchRankReward, 1205> {
    uint64_t unused = 0;
    int32_t rank = 0;
    int32_t prizeCash = 0;
    int64_t prizeCoins = 0;
    _ST_REWARD extraReward;

    void fields(auto& io) { io(unused, rank, prizeCash, prizeCoins, extraReward); }
};

/// The score gained by a bingo.
struct MsgScratchBingoReward final : ServerMsg<MsgScratchBingoReward, 1206> {
    int32_t score = 0;

    void fields(auto& io) { io(score); }
};

/// The cells that hold an event now.
struct MsgScratchEvent final : ServerMsg<MsgScratchEvent, 1207> {
    std::vector<_ST_CARD_POS> cells;

    void fields(auto& io) { io(wire::list<uint32_t>(cells)); }
};

/// A cell of a card that is named elsewhere.
struct _ST_POS {
    int32_t row = 0;
    int32_t column = 0;

    void fields(auto& io) { io(row, column); }
};

/// The areas of the cards that hide a reward.
struct MsgScratchRange final : ServerMsg<MsgScratchRange, 1208> {
    struct _ST_CARD_RANGE_POS {
        int32_t card = 0;
        _ST_REWARD reward;  ///< Shown at the first cell.
        uint32_t unused = 0;
        std::vector<_ST_POS> cells;

        void fields(auto& io) { io(card, reward, unused, wire::list<uint32_t>(cells)); }
    };

    std::vector<_ST_CARD_RANGE_POS> ranges;

    void fields(auto& io) { io(wire::list<uint32_t>(ranges)); }
};

/// The player's power.
struct MsgScratchState final : ServerMsg<MsgScratchState, 1209> {
    int32_t power = 0;

    void fields(auto& io) { io(power); }
};

/// Collects the reward for a score that has been reached.
struct MsgScratchExtraRewardReq final : ServerMsg<MsgScratchExtraRewardReq, 1210> {
    uint64_t unused = 0;

    void fields(auto& io) { io(unused); }
};

/// That reward, and the next.
struct MsgScratchExtraRewardAck final : ServerMsg<MsgScratchExtraRewardAck, 1211> {
    uint32_t result = 0;  ///< 0 collected.
    uint64_t unused1 = 0;
    std::array<uint32_t, 2> unused2{};
    _ST_REWARD claimedReward;
    int32_t nextExtraScore = 0;
    _ST_REWARD nextExtraReward;

    void fields(auto& io)
    {
        io(result, unused1, unused2, claimedReward.type, claimedReward.count, claimedReward.id, nextExtraScore,
           nextExtraReward.type, nextExtraReward.count, nextExtraReward.id);
    }
};

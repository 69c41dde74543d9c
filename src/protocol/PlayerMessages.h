#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// The player's record: money, level, the nodes on the experience bar, the head, and the currency exchange.

/// The whole record, sent after the login.
struct MsgInitPlayerInfo final : ServerMsg<MsgInitPlayerInfo, 1007> {
    uint64_t unused1 = 0;
    uint64_t playerId = 0;
    int64_t coins = 0;
    int32_t cash = 0;
    int64_t experience = 0;
    int64_t nextLevelExperience = 0;
    int64_t previousLevelExperience = 0;
    int32_t level = 0;
    uint32_t flags = 0;
    int32_t keys = 0;
    int32_t items = 0;
    std::array<uint32_t, 5> unused2{};
    int32_t headId = 0;  ///< The built-in head picture.

    void fields(auto& io)
    {
        io(unused1, playerId, coins, cash, experience, nextLevelExperience, previousLevelExperience, level, flags, keys,
           items, unused2, headId);
    }
};

/// The player's new balances.
struct MsgUpdatePlayerInfo final : ServerMsg<MsgUpdatePlayerInfo, 1010> {
    int64_t coins = 0;
    int32_t cash = 0;

    void fields(auto& io) { io(coins, cash); }
};

/// The player's level and experience, whenever either changes.
struct MsgNotifyPlayerLevelup final : ServerMsg<MsgNotifyPlayerLevelup, 1011> {
    int32_t level = 0;
    int64_t experience = 0;
    int64_t nextLevelExperience = 0;
    int64_t previousLevelExperience = 0;

    void fields(auto& io) { io(level, experience, nextLevelExperience, previousLevelExperience); }
};

/// Carries nothing and changes nothing.
struct MsgNewLevInfo final : ServerMsg<MsgNewLevInfo, 1046> {};

/// The reward nodes along one level's experience bar.
struct MsgExpNodeRewardInfo final : ServerMsg<MsgExpNodeRewardInfo, 1047> {
    struct _ST_NODE_INFO {
        int32_t nodeId = 0;
        RewardType rewardType{};
        int32_t rewardId = 0;  ///< The boost, for a boost reward.

        void fields(auto& io) { io(nodeId, rewardType, rewardId); }
    };

    int32_t currentNodeId = 0;
    int32_t level = 0;
    std::vector<_ST_NODE_INFO> nodes;

    void fields(auto& io) { io(currentNodeId, level, wire::list<uint16_t>(nodes)); }
};

/// The rewards of the nodes that the player has just passed.
struct MsgExpNodeRewardNotice final : ServerMsg<MsgExpNodeRewardNotice, 1048> {
    struct _ST_REWARD {
        int32_t level = 0;
        int32_t nodeId = 0;
        RewardType rewardType{};
        int32_t amount = 0;       ///< Shown for every type but a boost.
        int32_t boostAmount = 0;  ///< Shown for a boost.

        void fields(auto& io) { io(level, nodeId, rewardType, amount, boostAmount); }
    };

    int32_t currentNodeId = 0;
    std::vector<_ST_REWARD> rewards;

    void fields(auto& io) { io(currentNodeId, wire::list<uint16_t>(rewards)); }
};

/// Chooses a built-in head picture.
struct MsgIconUpdateReq final : ServerMsg<MsgIconUpdateReq, 1140> {
    int32_t headId = 0;

    void fields(auto& io) { io(headId); }
};

/// The player's head picture from now on.
struct MsgIconUpdateAck final : ServerMsg<MsgIconUpdateAck, 1141> {
    int32_t headId = 0;

    void fields(auto& io) { io(headId); }
};

/// What the player was given for a round lost to a disconnection.
struct MsgDisConnectionCompensate final : ServerMsg<MsgDisConnectionCompensate, 1100> {
    int32_t compensation = 0;
    uint32_t unused = 0;

    void fields(auto& io) { io(compensation, unused); }
};

enum class ExchangeKind : uint8_t {
    GemsToCoins = 1,
    CoinsToGems = 2,
};

/// The offers of one direction.
struct MsgCurrencyExchangeConfig final : ServerMsg<MsgCurrencyExchangeConfig, 1101> {
    ExchangeKind kind{};
    std::map<int32_t, int32_t> offers;  ///< Price to amount received.

    void fields(auto& io) { io(kind, wire::map<uint16_t, wire::Repeat::LastWins>(offers)); }
};

/// Takes the offer with this price.
struct MsgCurrencyExchangeReq final : ServerMsg<MsgCurrencyExchangeReq, 1102> {
    ExchangeKind kind{};
    int32_t price = 0;

    void fields(auto& io) { io(kind, price); }
};

/// How the exchange went.
struct MsgCurrencyExchangeAck final : ServerMsg<MsgCurrencyExchangeAck, 1103> {
    uint8_t result = 0;  ///< 0 exchanged.
    ExchangeKind kind{};
    int32_t price = 0;
    int32_t amountReceived = 0;

    void fields(auto& io) { io(result, kind, price, amountReceived); }
};

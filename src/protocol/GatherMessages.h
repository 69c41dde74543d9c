#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// The event in which items that drop in bingo rounds are exchanged for rewards.

/// So many of a gathered item.
struct _ST_ITEM_INFO {
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(itemId, count); }
};

/// Asks for `MsgGatherConfig` and `MsgGatherItems`.
struct MsgGatherQuery final : ServerMsg<MsgGatherQuery, 1184> {};

/// The exchanges on offer, and where their items drop.
struct MsgGatherConfig final : ServerMsg<MsgGatherConfig, 1185> {
    struct _ST_GROUP_INFO {
        int32_t groupId = 0;
        int32_t timesUsed = 0;
        int32_t maxTimes = 0;
        int32_t remainingSeconds = 0;  ///< 0 or less: out of time.
        _ST_REWARD reward;
        std::vector<_ST_ITEM_INFO> itemsNeeded;

        void fields(auto& io)
        {
            io(groupId, timesUsed, maxTimes, remainingSeconds, reward, wire::list<uint32_t>(itemsNeeded));
        }
    };

    std::vector<_ST_GROUP_INFO> groups;
    std::map<int32_t, std::vector<int32_t>> dropRules;  ///< Item id to the rooms in which it drops.

    void fields(auto& io) { io(wire::list<uint32_t>(groups), wire::map<uint32_t, wire::Repeat::FirstWins>(dropRules)); }
};

/// The player's items.
struct MsgGatherItems final : ServerMsg<MsgGatherItems, 1186> {
    uint32_t add = 0;  ///< 0 replaces every count; anything else adds.
    std::vector<_ST_ITEM_INFO> items;

    void fields(auto& io) { io(add, wire::list<uint32_t>(items)); }
};

/// Makes an exchange.
struct MsgGatherRewardReq final : ServerMsg<MsgGatherRewardReq, 1187> {
    int32_t groupId = 0;

    void fields(auto& io) { io(groupId); }
};

/// How it went.
struct MsgGatherRewardAck final : ServerMsg<MsgGatherRewardAck, 1188> {
    uint32_t result = 0;  ///< 0 done, 2 not enough items, 3 used up, 4 out of time.
    int32_t groupId = 0;
    int32_t timesUsed = 0;
    _ST_REWARD reward{.type = RewardType::Coins};

    void fields(auto& io) { io(result, groupId, timesUsed, reward.type, reward.count, reward.id); }
};

/// An item has dropped on a cell.
struct MsgGatherItemDrop final : ServerMsg<MsgGatherItemDrop, 1189> {
    int32_t itemId = 0;
    uint32_t unused = 0;
    int32_t row = 0;
    int32_t column = 0;
    int32_t card = 0;

    void fields(auto& io) { io(itemId, unused, row, column, card); }
};

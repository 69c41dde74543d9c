#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// The event centre's own pages: the gems tree and the level awards.

/// The gems tree. It can be spun while days are left and the progress has reached the threshold.
struct MsgPointTreeConfig final : ServerMsg<MsgPointTreeConfig, 1127> {
    int32_t daysLeft = 0;
    int32_t spinCost = 0;  ///< In cash.
    int32_t threshold = 0;
    int32_t progress = 0;
    std::map<int32_t, int32_t> cards;  ///< Card number, from 1, to gems.

    void fields(auto& io)
    {
        io(daysLeft, spinCost, threshold, progress, wire::map<uint32_t, wire::Repeat::FirstWins>(cards));
    }
};

/// Spins the tree.
struct MsgPointTreeReq final : ServerMsg<MsgPointTreeReq, 1128> {
    std::string playerName;

    void fields(auto& io) { io(playerName); }
};

/// Where it stops.
struct MsgPointTreeAck final : ServerMsg<MsgPointTreeAck, 1129> {
    uint32_t result = 0;     ///< 0 spun.
    int32_t cardNumber = 0;  ///< From 1.
    int32_t cashWon = 0;

    void fields(auto& io) { io(result, cardNumber, cashWon); }
};

/// Not handled by the game.
struct MsgPointTreeReward final : ServerMsg<MsgPointTreeReward, 1130> {
    uint64_t playerId = 0;
    std::string name;
    int32_t cashWon = 0;

    void fields(auto& io) { io(playerId, name, cashWon); }
};

/// The tree's latest winners.
struct MsgPointTreeReward2 final : ServerMsg<MsgPointTreeReward2, 2035> {
    enum class Kind : uint32_t {
        Replace = 0,
        Add = 1,
    };

    struct _ST_POINT_TREE_REWARD {
        uint64_t playerId = 0;
        int32_t cashWon = 0;
        std::string name;

        void fields(auto& io) { io(playerId, cashWon, name); }
    };

    Kind kind{};
    std::vector<_ST_POINT_TREE_REWARD> winners;

    void fields(auto& io) { io(kind, wire::list<uint32_t>(winners)); }
};

/// The award that is due and the one after it.
struct MsgLevelAwardInfo final : ServerMsg<MsgLevelAwardInfo, 1163> {
    uint8_t currentLevel = 0;
    uint8_t nextLevel = 0;
    std::vector<_ST_REWARD> currentRewards;
    std::vector<_ST_REWARD> nextRewards;

    void fields(auto& io)
    {
        io(currentLevel, nextLevel, wire::list<uint32_t, wire::CutRecord::Zeroed>(currentRewards),
           wire::list<uint32_t, wire::CutRecord::Zeroed>(nextRewards));
    }
};

/// Collects the level award.
struct MsgLevelAwardGetReq final : ServerMsg<MsgLevelAwardGetReq, 1164> {};

/// It has been collected.
struct MsgLevelAwardGetAck final : ServerMsg<MsgLevelAwardGetAck, 1165> {};

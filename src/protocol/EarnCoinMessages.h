#pragma once

#include "protocol/BasicMsg.h"

// Tasks and achievements.

enum class TaskState : uint8_t {
    InProgress = 0,
    Collected = 1,
    Collectable = 2,
};

/// Tasks to add to the player's list.
struct MsgEarnCoinInit final : ServerMsg<MsgEarnCoinInit, 1063> {
    struct _ST_INFO {
        int32_t taskId = 0;
        uint8_t type = 0;  ///< What the task asks for.
        TaskState state{};
        int32_t target = 0;      ///< The goal; for type 1 the room to play in.
        uint8_t rewardType = 0;  ///< 1 coins, 2 cash.
        int32_t rewardAmount = 0;

        void fields(auto& io) { io(taskId, type, state, target, rewardType, rewardAmount); }
    };

    std::vector<_ST_INFO> tasks;

    void fields(auto& io) { io(wire::list<uint16_t>(tasks)); }
};

/// Reports a task that only the client can see done.
struct MsgEarnCoinStateChangeReq final : ServerMsg<MsgEarnCoinStateChangeReq, 1064> {
    int32_t taskId = 0;

    void fields(auto& io) { io(taskId); }
};

/// A task's new state.
struct MsgEarnCoinStateChangeAck final : ServerMsg<MsgEarnCoinStateChangeAck, 1065> {
    int32_t taskId = 0;
    TaskState state{};

    void fields(auto& io) { io(taskId, state); }
};

/// Collects a task's reward.
struct MsgEarnCoinReq final : ServerMsg<MsgEarnCoinReq, 1066> {
    int32_t taskId = 0;

    void fields(auto& io) { io(taskId); }
};

/// What was paid, and the task as it stands now.
struct MsgEarnCoinAck final : ServerMsg<MsgEarnCoinAck, 1067> {
    int32_t taskId = 0;
    uint8_t type = 0;
    int32_t unused = 0;
    int32_t amountPaid = 0;
    TaskState state{};
    int32_t target = 0;
    uint8_t rewardType = 0;
    int32_t rewardAmount = 0;
    int32_t progress = 0;

    void fields(auto& io) { io(taskId, type, unused, amountPaid, state, target, rewardType, rewardAmount, progress); }
};

/// Asks how far the achievements have come.
struct MsgEarnCoinQueryInfo final : ServerMsg<MsgEarnCoinQueryInfo, 1120> {};

/// How far they have.
struct MsgEarnCoinQueryInfoAck final : ServerMsg<MsgEarnCoinQueryInfoAck, 1121> {
    std::map<int32_t, int32_t> progress;  ///< By task id.

    void fields(auto& io) { io(wire::map<uint8_t, wire::Repeat::LastWins>(progress)); }
};

/// Never sent in play.
struct MsgSlotGiveTaskReq final : ServerMsg<MsgSlotGiveTaskReq, 2023> {
    int32_t taskId = 0;

    void fields(auto& io) { io(taskId); }
};

/// Not handled by the game.
struct MsgSlotGiveTaskAck final : ServerMsg<MsgSlotGiveTaskAck, 2024> {
    uint8_t unused1 = 0;
    std::array<int32_t, 3> unused2{};

    void fields(auto& io) { io(unused1, unused2); }
};

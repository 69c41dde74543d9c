#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// The gold-washing event: machines that are repaired with parts and then dig up rewards.

enum class MachineState : uint32_t {
    Broken = 0,
    GatheringComplete = 1,
    Working = 2,
};

/// The machines, and where their parts drop.
struct MsgGoldWashingConfig final : ServerMsg<MsgGoldWashingConfig, 1147> {
    struct _ST_PART_DEF {
        int32_t partId = 0;
        int32_t countNeeded = 0;
        RewardType currency{};  ///< Coins or cash.
        int32_t price = 0;

        void fields(auto& io) { io(partId, countNeeded, currency, price); }
    };

    struct _ST_MACHINE_INFO {
        int32_t machineId = 0;
        MachineState state{};
        int32_t workSeconds = 0;  ///< Until it stops.
        int32_t digSeconds = 0;   ///< Until its next dig.
        uint32_t unused1 = 0;
        int32_t digPeriod = 0;  ///< Seconds between two digs.
        uint32_t unused2 = 0;
        RewardType gatherRewardType{};  ///< What a complete gathering pays.
        int32_t gatherRewardCount = 0;
        std::vector<_ST_PART_DEF> partsNeeded;

        void fields(auto& io)
        {
            io(machineId, state, workSeconds, digSeconds, unused1, digPeriod, unused2, gatherRewardType,
               gatherRewardCount, wire::list<uint32_t>(partsNeeded));
        }
    };

    struct PartSource {
        int32_t partId = 0;
        std::vector<int32_t> roomIds;

        void fields(auto& io) { io(partId, wire::list<uint32_t>(roomIds)); }
    };

    std::vector<_ST_MACHINE_INFO> machines;
    std::vector<PartSource> partSources;

    void fields(auto& io) { io(wire::list<uint32_t>(machines), wire::list<uint32_t>(partSources)); }
};

/// The player's parts.
struct MsgGoldWashingParts final : ServerMsg<MsgGoldWashingParts, 1148> {
    struct _ST_PART_INFO {
        int32_t partId = 0;
        int32_t count = 0;

        void fields(auto& io) { io(partId, count); }
    };

    uint32_t add = 0;  ///< 0 replaces every count; anything else adds.
    std::vector<_ST_PART_INFO> parts;

    void fields(auto& io) { io(add, wire::list<uint32_t>(parts)); }
};

/// Buys a part that a machine lacks.
struct MsgGoldWashingBuyPartReq final : ServerMsg<MsgGoldWashingBuyPartReq, 1149> {
    int32_t machineId = 0;
    int32_t partId = 0;

    void fields(auto& io) { io(machineId, partId); }
};

/// Whether it was bought.
struct MsgGoldWashingBuyPartAck final : ServerMsg<MsgGoldWashingBuyPartAck, 1150> {
    uint32_t result = 0;  ///< 0 bought, 2 not enough coins, 3 not enough cash.
    int32_t machineId = 0;

    void fields(auto& io) { io(result, machineId); }
};

/// Repairs a machine or collects its gathering reward.
struct MsgGoldWashingRepairReq final : ServerMsg<MsgGoldWashingRepairReq, 1151> {
    enum class Mode : uint32_t {
        CollectGatherReward = 0,
        Repair = 1,
    };

    Mode mode{};
    int32_t machineId = 0;

    void fields(auto& io) { io(mode, machineId); }
};

/// The answer to either.
struct MsgGoldWashingRepairAck final : ServerMsg<MsgGoldWashingRepairAck, 1152> {
    /// 0 the gathering is complete and pays the reward; 2 the result of a repair.
    uint32_t result = 0;
    int32_t machineId = 0;
    _ST_REWARD reward{.type = RewardType::Coins};  ///< Its id does not travel.

    void fields(auto& io) { io(result, machineId, reward.type, reward.count); }
};

/// Rewards that have been dug into the machines' bags.
struct MsgGoldWashingRewardInfo final : ServerMsg<MsgGoldWashingRewardInfo, 1155> {
    struct _ST_GOLD_REWARD {
        int32_t machineId = 0;
        _ST_REWARD reward;

        void fields(auto& io) { io(machineId, reward); }
    };

    uint32_t kind = 0;  ///< 0 and 1 add; anything else is ignored.
    std::vector<_ST_GOLD_REWARD> rewards;

    void fields(auto& io) { io(kind, wire::list<uint32_t>(rewards)); }
};

/// Empties a machine's bag.
struct MsgGoldWashingRewardReq final : ServerMsg<MsgGoldWashingRewardReq, 1153> {
    int32_t machineId = 0;

    void fields(auto& io) { io(machineId); }
};

/// What was in it.
struct MsgGoldWashingRewardAck final : ServerMsg<MsgGoldWashingRewardAck, 1154> {
    uint32_t result = 1;  ///< 0 success.
    std::vector<MsgGoldWashingRewardInfo::_ST_GOLD_REWARD> rewards;

    void fields(auto& io) { io(result, wire::list<uint32_t>(rewards)); }
};

/// A part has been found on a cell.
struct MsgGoldWashingObtainPart final : ServerMsg<MsgGoldWashingObtainPart, 1156> {
    int32_t partId = 0;
    int32_t count = 0;
    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;

    void fields(auto& io) { io(partId, count, card, row, column); }
};

/// A machine's new state.
struct MsgGoldWashingMachineState final : ServerMsg<MsgGoldWashingMachineState, 1157> {
    int32_t machineId = 0;
    MachineState state{};
    int32_t workSeconds = 0;
    int32_t digSeconds = 0;

    void fields(auto& io) { io(machineId, state, workSeconds, digSeconds); }
};

/// A machine has broken down.
struct MsgGoldWashingMachineBroken final : ServerMsg<MsgGoldWashingMachineBroken, 1158> {
    int32_t machineId = 0;
    std::vector<_ST_REWARD> rewards;  ///< What it gathered while it ran.

    void fields(auto& io) { io(machineId, wire::list<uint32_t>(rewards)); }
};

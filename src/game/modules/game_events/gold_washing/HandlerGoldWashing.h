#pragma once

#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "protocol/CardPos.h"
#include "protocol/GoldWashingMessages.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Raised on HandlerGoldWashing.
struct HandlerGoldWashingEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_INIT_MACHINE_LIST);
    EVENT_ID(EVENT_INIT_GOLD_WASHING_ITEM);  ///< Every part count was replaced.
    EVENT_ID(EVENT_REPAIR_MACHINE_RET);
    EVENT_ID(EVENT_UPDATE_BAG_CAPACITY_STATE);
    // These name a machine.
    EVENT_ID(EVENT_BUY_PART_RET);
    EVENT_ID(EVENT_COLLECT_REPAIR_REWARD_RET);
    EVENT_ID(EVENT_COLLECT_DIG_REWARD_RET);  ///< Machine 0 when nothing was collected.
    EVENT_ID(EVENT_UPDATE_DIG_REWARD);
    EVENT_ID(EVENT_SYNC_MACHINE_STATE);
    // These name a part.
    EVENT_ID(EVENT_UPDATE_GOLD_WASHING_ITEM);
    EVENT_ID(EVENT_GET_PART_FROM_BINGO_THEME);

    int32_t value = 0;  ///< The id of the machine or the part.
    // With EVENT_GET_PART_FROM_BINGO_THEME.
    int32_t count = 0;
    _ST_CARD_POS cell;
};

/// The mirror of gold washing: machines are repaired with gathered parts, dig rewards into a bag for a while, and break
/// again. It also sets the device's notifications for a full bag and for the end of the work.
class HandlerGoldWashing : public IMsgHandler {
public:
    using MachineInfo = MsgGoldWashingConfig::_ST_MACHINE_INFO;
    using PartDef = MsgGoldWashingConfig::_ST_PART_DEF;
    using DugReward = MsgGoldWashingRewardInfo::_ST_GOLD_REWARD;

    struct PART_CFG_tag {
        int32_t id = 0;
        std::string imageId;
        std::string name;
        std::vector<int32_t> roomIds;  ///< Where it drops.
    };

    struct MACHINE_CFG_tag {
        int32_t id = 0;
        std::string name;
        std::string imageId;
        Point digPosition;
        Point position;
    };

    enum class BUY_RESULT : uint32_t { BOUGHT = 0, NONE = 1, NOT_ENOUGH_COINS = 2, NOT_ENOUGH_CASH = 3 };

    /// A bag with this many rewards is full.
    static constexpr size_t kBagSize = 2;

    static HandlerGoldWashing& getInstance();

    bool initialize() override;
    bool terminate() override;
    /// Keeps the configuration, the part counts and the timers.
    bool reset() override;

    void loadComponentXml();

    void requestBuyComponent(int32_t machineId, int32_t partId);
    void requestCollectGatherReward(int32_t machineId);
    void requestRepairMachine(int32_t machineId);
    /// Sends nothing for an empty bag.
    void requestCollectDigReward(int32_t machineId);

    // Pointers are null, and lists empty, for what is not known.

    const std::vector<MachineInfo>& getMachines() const { return m_machines; }
    const MachineInfo* getMachineInfoById(int32_t machineId) const;
    const MACHINE_CFG_tag* findMachineCfgById(int32_t machineId) const;
    const PART_CFG_tag* findComponentCfgById(int32_t partId) const;
    int32_t getPartCountById(int32_t partId) const;
    const PartDef* getPartDefById(int32_t machineId, int32_t partId) const;
    int32_t getPartPriceById(int32_t machineId, int32_t partId) const;
    bool isGatherComplete(int32_t machineId) const;
    int32_t getRemainWorkTime(int32_t machineId) const;
    int32_t getRemainDigTime(int32_t machineId) const;
    const std::vector<_ST_REWARD>& getBagRewardInfo(int32_t machineId) const;
    bool isBagHasRewardUnCollect(int32_t machineId) const { return !getBagRewardInfo(machineId).empty(); }
    int32_t getFullBagCount() const { return m_fullBags; }
    /// All that the machine dug up before it last broke.
    const std::vector<_ST_REWARD>& getTotalRewardAtRunning(int32_t machineId) const;

    // What the last answers said.

    BUY_RESULT getBuyResult() const { return m_buyResult; }
    const _ST_REWARD& getGatherReward() const { return m_gatherReward; }
    const std::vector<DugReward>& getCollectedRewards() const { return m_collectedRewards; }

    void onMsgGoldWashingConfig(const MsgGoldWashingConfig& message);
    void onMsgGoldWashingParts(const MsgGoldWashingParts& message);
    void onMsgGoldWashingBuyPartAck(const MsgGoldWashingBuyPartAck& message);
    void onMsgGoldWashingRepairAck(const MsgGoldWashingRepairAck& message);
    void onMsgGoldWashingRewardAck(const MsgGoldWashingRewardAck& message);
    void onMsgGoldWashingRewardInfo(const MsgGoldWashingRewardInfo& message);
    void onMsgGoldWashingObtainPart(const MsgGoldWashingObtainPart& message);
    void onMsgGoldWashingMachineState(const MsgGoldWashingMachineState& message);
    void onMsgGoldWashingMachineBroken(const MsgGoldWashingMachineBroken& message);

private:
    void setMachineState(int32_t machineId, MachineState state, int32_t workSeconds, int32_t digSeconds);
    void startWorkTimer(const MachineInfo& machine);
    void startDigTimer(const MachineInfo& machine);
    void delNotify(int32_t machineId) const;
    void updatePartItemCount(int32_t partId, int32_t count);
    void clearBagRewardInfo(int32_t machineId);
    void countFullBags();
    void showRepairDialog(int32_t machineId);
    void onSceneChanged() { showRepairDialog(m_lastBrokenMachine); }
    void raise(std::string_view id, int32_t value = 0);

    std::map<int32_t, PART_CFG_tag> m_partConfigs;
    std::map<int32_t, MACHINE_CFG_tag> m_machineConfigs;
    std::vector<MachineInfo> m_machines;
    std::map<int32_t, int32_t> m_partCounts;
    // By machine id.
    std::map<int32_t, CustomTimer> m_workTimers;
    std::map<int32_t, CustomTimer> m_digTimers;
    std::map<int32_t, std::vector<_ST_REWARD>> m_bags;
    std::map<int32_t, std::vector<_ST_REWARD>> m_runRewards;

    BUY_RESULT m_buyResult = BUY_RESULT::NONE;
    _ST_REWARD m_gatherReward;
    std::vector<DugReward> m_collectedRewards;
    int32_t m_lastBrokenMachine = 0;
    int32_t m_fullBags = 0;
};

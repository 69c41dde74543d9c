#pragma once

#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "game/utils/QueryThrottle.h"
#include "protocol/CardPos.h"
#include "protocol/GatherMessages.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Raised on HandlerCommonExchange.
struct HandlerCommonExchangeEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_INIT_EXCHANGE_LIST);
    EVENT_ID(EVENT_EXCHANGE_STATE_CHANGE);
    EVENT_ID(EVENT_EXCHANGE_SUCCESS);
    EVENT_ID(EVENT_UPDATE_ITEM_COUNTS);
    EVENT_ID(EVENT_EXCHANGE_OBTAIN_ITEM);  ///< An item has dropped on a bingo card.
    EVENT_ID(EVENT_NOTIFY_CAN_COLLECT_NUM);
    EVENT_ID(EVENT_CHANGE_LEFT_TIME);  ///< Never raised.

    int32_t groupId = 0;  ///< With EVENT_EXCHANGE_STATE_CHANGE and EVENT_EXCHANGE_SUCCESS.
    int32_t itemId = 0;   ///< With EVENT_UPDATE_ITEM_COUNTS and EVENT_EXCHANGE_OBTAIN_ITEM.
    _ST_CARD_POS cell;    ///< With EVENT_EXCHANGE_OBTAIN_ITEM.
};

/// The mirror of the gathering exchange: items drop in bingo rounds, and sets of them, "groups", buy rewards.
/// Unknown items and groups give empty answers.
class HandlerCommonExchange : public IMsgHandler {
public:
    using GroupInfo = MsgGatherConfig::_ST_GROUP_INFO;

    struct EXCHANGE_CFG_tag {
        int32_t id = 0;
        std::string imageId;
        std::string name;
    };

    enum class EXCHANGE_STATE { GATHERING = 0, READY = 1, EXPIRED = 2 };

    static HandlerCommonExchange& getInstance();

    bool initialize() override;
    bool terminate() override;
    /// Keeps the configuration, the countdowns and the last reward.
    bool reset() override;

    void loadXml();
    /// False, with nothing changed, for a malformed text.
    bool fromXml(const std::string& text);

    /// Asks at most once in ten seconds.
    void requestExchangeInfo();
    void requestExchangeReward(int32_t groupId) { sendMessage(MsgGatherRewardReq::of(groupId)); }

    int32_t getItemCountByItemId(int32_t itemId) const;
    const EXCHANGE_CFG_tag* getExchangeCfgByItemId(int32_t itemId) const;
    std::string getPieceIdByItemId(int32_t itemId) const;
    /// The rooms in which the item drops.
    const std::vector<int32_t>& getDropRuleByItemId(int32_t itemId) const;

    bool hasExchangeList() const { return !m_groups.empty(); }
    const std::map<int32_t, GroupInfo>& getExchangeInfoMaps() const { return m_groups; }
    const GroupInfo* getExchangeInfo(int32_t groupId) const;
    const std::vector<_ST_ITEM_INFO>& getExchangeItemsByGroupId(int32_t groupId) const;
    const _ST_REWARD& getRewardByGroupId(int32_t groupId) const;
    EXCHANGE_STATE getStateByGroupId(int32_t groupId) const;
    bool isExpired(int32_t groupId) const { return getStateByGroupId(groupId) == EXCHANGE_STATE::EXPIRED; }
    int32_t getRemainSecs(int32_t groupId) const;
    bool isTimesUseUp(int32_t groupId) const;
    bool isGatherComplete(int32_t groupId) const;
    /// The groups that can be exchanged now.
    int32_t getCanCollectNum() const;
    /// Of the last successful exchange.
    const _ST_REWARD& getCollectReward() const { return m_collectedReward; }

    /// Ends a group whose time has run out or which is used up; any other is left alone.
    void notifyGroupExpired(int32_t groupId);

    void onMsgGatherConfig(const MsgGatherConfig& message);
    void onMsgGatherItems(const MsgGatherItems& message);
    void onMsgGatherRewardAck(const MsgGatherRewardAck& message);
    void onMsgGatherItemDrop(const MsgGatherItemDrop& message);

private:
    static constexpr int32_t kNotCounted = -1;

    void updateItemCounts(const _ST_ITEM_INFO& item);
    void updateGroupState();
    void setStateByGroupId(int32_t groupId, EXCHANGE_STATE state);
    void notifyCommonExchangeEvent(std::string_view id, int32_t groupId = 0, int32_t itemId = 0,
                                   _ST_CARD_POS cell = {});

    std::map<int32_t, EXCHANGE_CFG_tag> m_configs;
    std::map<int32_t, int32_t> m_itemCounts;
    std::map<int32_t, std::vector<int32_t>> m_dropRules;
    std::map<int32_t, GroupInfo> m_groups;
    std::map<int32_t, CustomTimer> m_countdowns;
    std::map<int32_t, EXCHANGE_STATE> m_states;
    QueryThrottle m_queries;
    _ST_REWARD m_collectedReward;
    int32_t m_readyGroups = kNotCounted;
};

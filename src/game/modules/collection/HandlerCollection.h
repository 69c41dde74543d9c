#pragma once

#include "game/net/IMsgHandler.h"
#include "protocol/CollectionMessages.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Raised on HandlerCollection.
struct HandlerCollectionEvent : IEvent {
    explicit HandlerCollectionEvent(std::string_view id, int32_t group = 0, bool succeeded = false)
        : IEvent(id), collectId(group), success(succeeded)
    {}

    EVENT_ID(EVENT_INIT_COLLECTION_LIST);    ///< The first list of groups has been built.
    EVENT_ID(EVENT_UPDATE_COLLECTION_LIST);  ///< One group has changed.
    EVENT_ID(EVENT_UPDATE_COLLECTION_ITEM);  ///< The count of some item has changed.
    EVENT_ID(EVENT_UPDATE_NUM_COLLECTABLE_GROUPS);
    EVENT_ID(EVENT_UPDATE_REWARD_INFO);
    EVENT_ID(EVENT_COLLECT_REWARD);  ///< The answer to a claim.

    int32_t collectId;  ///< 0 when it is not about one group.
    bool success;
};

/// The items that the player has collected, and each bingo room's current set of them, called a group.
class HandlerCollection : public IMsgHandler {
public:
    using Rewards = std::vector<MsgCollectionRewardInfo::stRewardInfo>;

    struct COLLECTION_INFO_tag {
        bool claimed = false;
        int32_t collectId = 0;
        int32_t setNumber = 0;
        int32_t setCount = 0;
        int32_t dailyGems = 0;
        std::vector<int32_t> itemIds;

        bool claimable = false;  ///< Complete and not claimed.
        int32_t owned = 0;
        int32_t total = 0;
    };

    struct COLLECTION_CFG_tag {
        int32_t id = 0;
        std::string name;  ///< Translated.
        std::string imageId;
    };

    static HandlerCollection& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    void requestCollectReward(int32_t collectId);

    int32_t getCollectionItemCountById(int32_t itemId) const;
    /// The item's piece; "null", which shows nothing, for an unknown item.
    std::string getItemPieceId(int32_t itemId) const;
    // Null when unknown.
    const COLLECTION_CFG_tag* getCollectionCfgById(int32_t itemId) const;
    const COLLECTION_INFO_tag* getCollectionInfoByCollectId(int32_t collectId) const;
    const Rewards* getRewardInfoByCollectId(int32_t collectId) const;

    int32_t getCollectionNums() const { return static_cast<int32_t>(m_groups.size()); }
    int32_t getNumOfCollectableGroups() const { return m_numCollectable; }
    // 0 when there is none.
    int32_t getCollectIdByIndex(int32_t index) const;
    int32_t getNextCanCollectCollectionId() const;

    void onMsgCollectionDataInit(const MsgCollectionData& message);
    void onMsgCollectionDataUpdate(const MsgCollectionUpdate& message);
    void onMsgCollectionInfo(const MsgCollectionInfo& message);
    void onMsgCollectionRewardAck(const MsgCollectionRewardAck& message);
    void onMsgCollectionRewardInfo(const MsgCollectionRewardInfo& message);

private:
    void fromXml();
    void assign(COLLECTION_INFO_tag& group, const MsgCollectionInfo::_ST_INFO& set) const;
    bool updateCollectionState(COLLECTION_INFO_tag& group) const;
    void updateCollectionStateForAllCollections();
    void updateNumOfCollectableGroups();
    void raise(std::string_view id, int32_t collectId = 0) { dispatchEvent(HandlerCollectionEvent(id, collectId)); }

    std::vector<MsgCollectionData::_ST_COLLECTION> m_items;
    std::vector<COLLECTION_INFO_tag> m_groups;
    std::map<int32_t, COLLECTION_CFG_tag> m_configs;
    std::map<int32_t, Rewards> m_rewards;
    int32_t m_numCollectable = 0;
};

#pragma once

#include "game/modules/prop/HandlerPropEvent.h"
#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "protocol/PropMessages.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The player's props as the server last told them: boosts, which are counted and fired during a round, and
/// power-ups, which have only levels.
///
/// Pointers to records last until the next message.
class HandlerProp : public IMsgHandler {
public:
    enum class TYPE_PROP_UPGRADE : int32_t { NONE = 0, POWER_UP = 1, BOOST = 3 };
    enum class PROP_STATE : int32_t { NONE = 0, CHARGING = 1, COOL_DOWN = 2, READY = 3 };

    using Boost = MsgPropDataInit::_ST_ITEM;
    using BuyWay = MsgPropConfig::_ST_BUY_WAY;

    struct PROP_CONFIG_tag {
        int32_t id = 0;
        int32_t type = 0;  ///< The buy way that sells it.
        int32_t effect = 0;
        std::string name;
        std::string imageId;
        std::string shopTip;
        std::string levelTip;
        std::array<std::string, 3> valueFormats;  ///< Each follows the level tip, with its value in place of "%s".
    };

    struct BoughtItem {
        int32_t propId = 0;
        int32_t count = 0;

        bool operator==(const BoughtItem&) const = default;
    };

    /// The gauge of the round.
    struct PropInfo {
        PROP_STATE state = PROP_STATE::NONE;
        int32_t readyPropId = 0;  ///< 0 when the player owns no boost to fire.
        int32_t current = 0;
        int32_t maximum = 0;
        int32_t coolDownSecs = 0;
    };

    struct PROP_EFFECT_tag {
        int32_t kind = 0;
        int32_t value = 0;
        int32_t extra = 0;
    };

    struct SPECIAL_REWARD_tag {
        int32_t key = 0;
        int32_t type = 0;
        int32_t value = 0;
    };

    /// A prop's level, and the terms of its next one.
    struct PROP_UPGRADE_tag {
        int32_t id = 0;
        int32_t level = 0;
        int64_t cost = 0;
        int32_t requiredLevel = 0;
        std::array<int32_t, 2> values{};  ///< Power-ups only; a boost's are in its own record.
    };

    static HandlerProp& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the last purchase, the free spins, the next upgrades and whether they are pending.
    bool reset() override;

    /// Whether both the buy ways and the boosts have arrived.
    bool isInitialized() const { return m_buyWaysReceived && m_boostsReceived; }

    // Configuration. Texts are empty for an unknown id.

    const PROP_CONFIG_tag* findPropConfig(int32_t id) const;
    std::string getPropNameById(int32_t id) const;
    std::string getPropPieceId(int32_t id) const;
    /// The heading of the prop's levels, which is its name.
    std::string getPropLevelTip(int32_t id) const { return getPropNameById(id); }
    std::string getPropLevelTip1(int32_t id) const;
    /// Ascending.
    std::vector<int32_t> getPropIdsByType(int32_t type) const;

    // Inventory

    const Boost* getItemInfoById(int32_t id) const;
    const Boost* getNextLevelItemInfo() const { return getItemInfoById(m_nextBoostId); }
    int32_t getPropCountsById(int32_t id) const;
    int32_t getAllPropCounts() const;
    /// Without those that an animation has yet to deliver; never below 0.
    int32_t getAllPropCountsForDisplay() const;
    void setAddPropsForDisplay(int64_t count);
    /// Raises no event.
    void decAddPropsForDisplay(int64_t count);
    void updatePropCount() { setAddPropsForDisplay(0); }
    void nofityUpdatePropCounts(int32_t id);
    /// False for a boost without a record, which gets one that holds `count`.
    bool updatePropInfo(int32_t id, int32_t count, bool add);

    // Purchases

    const std::vector<BuyWay>& getBuyWays() const { return m_buyWays; }
    /// Of the last purchase, by ascending id.
    const std::vector<BoughtItem>& getCurrBuyItems() const { return m_currBuyItems; }
    int32_t getFreeBuyCount() const { return m_freeBuys; }
    /// Until the next free spin, as of now; never below 0.
    int32_t getFreeBuySecs() const;
    /// Does nothing while an earlier request is unanswered.
    void requestBuyProp(int32_t wayId);

    // The round

    PROP_STATE getState() const { return m_propInfo.state; }
    const PropInfo& getPropInfo() const { return m_propInfo; }
    int32_t getCoolDownSecs() const { return m_coolDown.getRemain(); }
    void requestUseProp();

    /// The kind of the boost fired last, and the cells that it struck.
    int32_t getUsedEffect() const { return m_usedEffect; }
    const std::vector<_ST_CARD_POS>& getUsedCells() const { return m_usedCells; }
    const PROP_EFFECT_tag* findPropEffect(int32_t card, int32_t row, int32_t column) const;
    /// Of the last special reward.
    const std::vector<_ST_CARD_POS>& getSpecialRewardCells() const { return m_specialRewardCells; }
    /// The key is `GameDefine::formatPrimaryKey`'s. All zeros for a cell without a reward.
    SPECIAL_REWARD_tag getSpecialRewardValue(int32_t key) const;

    void resetGameData();
    void resetSpecialRewards() { m_specialRewards.clear(); }

    // Upgrades go one prop at a time, in the server's order.

    /// 0 when every prop of the type is at its highest level.
    int32_t getNextLevelUpIdByType(TYPE_PROP_UPGRADE type) const;
    const std::vector<PROP_UPGRADE_tag>& getPropUpgradesByType(TYPE_PROP_UPGRADE type) const;
    const PROP_UPGRADE_tag* getPropUpgradeByTypeAndPropId(TYPE_PROP_UPGRADE type, int32_t id) const;
    /// 1 for an unknown prop.
    int32_t getSinglePropLevel(TYPE_PROP_UPGRADE type, int32_t id) const;
    /// The sum of the levels.
    int32_t getCurrLevelByType(TYPE_PROP_UPGRADE type) const;
    static bool canPropBeUpgraded(const PROP_UPGRADE_tag& upgrade);

    /// Whether the player could afford the next upgrade when `updatePendingUpgrade` last ran.
    bool isBoostUpgradePending() const { return m_boostPending; }
    bool isPowerUpUpgradePending() const { return m_powerUpPending; }
    void updatePendingUpgrade(bool notify);
    void notifyUpdatePedingUpgrade() { raise(HandlerPropEvent::EVENT_UPDATE_PENDING_UPGRADE); }

    static void requestUpgradeProp(int32_t id);
    static void requestUpgredeSpecialAbi(int32_t id);

    void onMsgPropConfig(const MsgPropConfig& message);
    void onMsgPropDataInit(const MsgPropDataInit& message);
    void onMsgPropDataUpdate(const MsgPropDataUpdate& message);
    void onMsgPropBuyAck(const MsgPropBuyAck& message);
    void onMsgFreeBuyUpdate(const MsgUpdateFreebuyTime& message);
    void onMsgTriggerProgress(const MsgPropTriggerProgress& message);
    void onMsgUsePropAck(const MsgPropTriggerAck& message);
    void onMsgPropEventNotify(const MsgPropEventNotify& message);
    void onMsgSpecialReward(const MsgSpecialReward& message);
    void onMsgMarkItemAck(const MsgMarkItemAck& message);
    void onMsgSpeciallConfig(const MsgSpecialConfig& message);
    void onMsgPropUpLevelAck(const MsgPropUplevAck& message);
    void onMsgSpecialLevelUpAck(const MsgSpecialLevelUpAck& message);

private:
    void loadConfig();
    void announceIfInitialized();
    void onSyncPropUpgradeInfo();
    void updatePropLevelInfo(const MsgPropUplevAck& upgrade);
    void announceUpgrade(TYPE_PROP_UPGRADE type, int32_t id);
    void raise(std::string_view id) { dispatchEvent(HandlerPropEvent(id)); }

    std::map<int32_t, PROP_CONFIG_tag> m_configs;

    std::vector<Boost> m_boosts;
    std::vector<BuyWay> m_buyWays;
    std::vector<BoughtItem> m_currBuyItems;
    bool m_boostsReceived = false;
    bool m_buyWaysReceived = false;
    bool m_buyPending = false;
    int32_t m_addPropsForDisplay = 0;
    int32_t m_freeBuys = 0;
    CustomTimer m_nextFreeBuy;

    PropInfo m_propInfo;
    CustomTimer m_coolDown;
    int32_t m_usedEffect = 0;
    std::vector<_ST_CARD_POS> m_usedCells;
    std::vector<_ST_CARD_POS> m_specialRewardCells;
    std::map<int32_t, PROP_EFFECT_tag> m_effects;  ///< By cell key, as are the special rewards.
    std::map<int32_t, SPECIAL_REWARD_tag> m_specialRewards;

    std::vector<PROP_UPGRADE_tag> m_boostUpgrades;
    std::vector<PROP_UPGRADE_tag> m_powerUpUpgrades;
    int32_t m_nextBoostId = 0;
    int32_t m_nextPowerUpId = 0;
    bool m_boostPending = false;
    bool m_powerUpPending = false;
};

#pragma once

#include "game/modules/role/HandlerRoleEvent.h"
#include "game/net/IMsgHandler.h"
#include "protocol/PlayerMessages.h"

#include <cstdint>
#include <map>
#include <vector>

/// The signed-in player's own record, as the game server last told it.
///
/// Money that an animation has yet to deliver is "pending": it is in the balance but not in the balance for display.
class HandlerRole : public IMsgHandler {
public:
    enum class TYPE_MONEY : int32_t { COINS = 1, CASH = 2 };
    using TYPE_EXCHANGE_CURRENCY = ExchangeKind;
    using NodeInfo = MsgExpNodeRewardInfo::_ST_NODE_INFO;
    using NodeReward = MsgExpNodeRewardNotice::_ST_REWARD;
    using ExchangeOffers = std::map<int32_t, int32_t>;  ///< Price to amount received.

    /// The node reached in a level that the player has left behind.
    static constexpr int32_t kAllNodesPassed = 1000;

    static HandlerRole& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the player id, the head and the exchange offers until the server sends others.
    bool reset() override;

    int64_t getVornId() const { return m_vornId; }
    int32_t getLevel() const { return m_progress.level; }
    int64_t getExp() const { return m_progress.exp; }
    int64_t getMaxExp() const { return m_progress.maxExp; }
    /// The maximum of the level before.
    int64_t getPreviousMaxExp() const { return m_progress.previousMaxExp; }

    int64_t getCoins() const { return m_purse.coins; }
    int32_t getCash() const { return m_purse.cash; }
    bool checkMoney(int64_t amount, TYPE_MONEY kind) const;

    /// Never below 0.
    int64_t getCoinsForDisplay() const;
    int64_t getCashsForDisplay() const;
    int64_t getAddCoinsForDisplay() const { return m_purse.pendingCoins; }
    /// Replaces the pending amount. With `addToBalance` it is a gain that the server has not reported yet.
    void setAddCoinsForDisplay(int64_t amount, bool addToBalance);
    void setAddCashsForDisplay(int32_t amount, bool addToBalance);
    /// Releases part of the pending amount, without an event.
    void decAddCoinsForDisplay(int64_t amount);
    void decAddCashsForDisplay(int32_t amount);

    void notifyCoinsUpdate();
    void notifyCoinsCrinkle(bool coins, bool cash);
    void notifyCoinsCrinkle(const _ST_REWARD& reward);

    /// By node id; empty for a level that the server has not described.
    const std::vector<NodeInfo>& getLevelNodeInfo(int32_t level) const;
    int32_t getCurrNodeLvl(int32_t level) const;
    /// Null for a node that has paid nothing.
    const NodeReward* getRewardInfoByNodeId(int32_t level, int32_t nodeId) const;
    void resetRewardData() { m_progress.nodeRewards.clear(); }

    const ExchangeOffers& getExchangeCoinList() const { return m_exchangeCoinList; }
    const ExchangeOffers& getExchangeCashList() const { return m_exchangeCashList; }
    /// Of the last exchange; 0 is success.
    int32_t getExchangeResult() const { return m_exchangeResult; }
    /// Does nothing while an earlier request is unanswered.
    void requestExchangeCurrency(TYPE_EXCHANGE_CURRENCY type, int32_t optionKey);

    /// A built-in head, or 0 for the account's photo.
    int32_t getSystemHeadId() const { return m_systemHeadId; }
    void setSystemHeadId(int32_t headId) { m_systemHeadId = headId; }
    /// The record changes when the server has agreed.
    void requestChangeSystemHead(int32_t headId);

    void onInitRoleInfo(const MsgInitPlayerInfo& message);
    void onUpdateRoleInfo(const MsgUpdatePlayerInfo& message);
    void onUpdateRoleLevelInfo(const MsgNotifyPlayerLevelup& message);
    void onLevelupRewardInfo(const MsgNewLevInfo&) {}
    void onGetExpNodeInfo(const MsgExpNodeRewardInfo& message);
    void onExpNodeRewardNotice(const MsgExpNodeRewardNotice& message);
    void onMsgDisconnectCompensate(const MsgDisConnectionCompensate& message);
    void onMsgCurrencyExchangeCfg(const MsgCurrencyExchangeConfig& message);
    void onMsgCurrencyExchangeAck(const MsgCurrencyExchangeAck& message);
    void onUpdateSystemHeadAck(const MsgIconUpdateAck& message);

private:
    struct Purse {
        int64_t coins = 0;
        int32_t cash = 0;
        int64_t pendingCoins = 0;
        int64_t pendingCash = 0;
    };

    struct Progress {
        int32_t level = 0;
        int64_t exp = 0;
        int64_t maxExp = 0;
        int64_t previousMaxExp = 0;
        int32_t currentNode = 0;
        std::map<int32_t, std::vector<NodeInfo>> nodes;  ///< By level, as are the rewards.
        std::map<int32_t, std::vector<NodeReward>> nodeRewards;
    };

    void introduceToHost() const;
    void raise(std::string_view id) { dispatchEvent(HandlerRoleEvent(id)); }

    int64_t m_vornId = 0;
    int32_t m_systemHeadId = 0;
    Purse m_purse;
    Progress m_progress;
    ExchangeOffers m_exchangeCoinList;
    ExchangeOffers m_exchangeCashList;
    int32_t m_exchangeResult = 0;
    bool m_exchangePending = false;
};

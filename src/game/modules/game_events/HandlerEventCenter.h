#pragma once

#include "game/net/IMsgHandler.h"
#include "protocol/EventCenterMessages.h"

#include <cstdint>
#include <map>
#include <vector>

/// Raised on HandlerEventCenter.
struct HandlerEventCenterEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_GEMS_TREE_CHANGED);
    EVENT_ID(EVENT_GEMS_TREE_ACK);
    EVENT_ID(EVENT_GEMS_TREE_REWARD);  ///< The list of winners has changed.
    EVENT_ID(LEVEL_AWARD_INFO);        ///< Never raised.
    EVENT_ID(LEVEL_AWARD_GET);
    EVENT_ID(LEVEL_AWARD_CLAIMED);  ///< Raised by the level-award page.

    // With EVENT_GEMS_TREE_ACK.
    uint32_t result = 0;
    int32_t cardNumber = 0;  ///< From 1.
    int32_t gems = 0;
};

/// The gems tree and the level awards. The server's word on level awards is discarded, so none is ever due.
class HandlerEventCenter : public IMsgHandler {
public:
    using Winner = MsgPointTreeReward2::_ST_POINT_TREE_REWARD;

    struct LevelAward {
        int32_t level = 0;  ///< 0 for none.
        std::vector<_ST_REWARD> rewards;
    };

    static constexpr size_t kMaxWinners = 7;

    static HandlerEventCenter& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the days left and the winners.
    bool reset() override;

    /// 1 while the tree is open, else 0.
    int32_t getGemsTreeCount() const { return m_tree.daysLeft > 0 && m_tree.progress >= m_tree.threshold ? 1 : 0; }
    int32_t getDaysLeft() const { return m_tree.daysLeft; }
    /// In cash.
    int32_t getSpinCost() const { return m_tree.spinCost; }
    /// Card number, from 1, to the gems on it.
    const std::map<int32_t, int32_t>& getCardGems() const { return m_tree.cards; }
    /// Oldest first.
    const std::vector<Winner>& getWinners() const { return m_winners; }
    /// Spins the tree, unless the player cannot pay for it.
    void requesetPointTreeReward();
    /// Enters the player's own win among the winners, without an event.
    void addPointTreeReward(int32_t gems);

    const LevelAward& getCurrentLevelAward() const { return m_currentAward; }
    /// How many of the current and the next award the player's level has reached.
    int32_t getLevelAwardCount() const;
    const std::vector<_ST_REWARD>& getClaimedRewards() const { return m_claimedRewards; }
    void requestLevelAward();

    void onMsgPointTreeConfig(const MsgPointTreeConfig& message);
    void onMsgPointTreeAck(const MsgPointTreeAck& message);
    void onMsgPointTreeReward(const MsgPointTreeReward2& message);
    void onMsgLevelAwardInfo(const MsgLevelAwardInfo&) {}
    void onMsgLevelAwardGetAck(const MsgLevelAwardGetAck&) { raise(HandlerEventCenterEvent::LEVEL_AWARD_GET); }

private:
    void dropOldWinners();
    void raise(std::string_view id) { dispatchEvent(HandlerEventCenterEvent(id)); }

    MsgPointTreeConfig m_tree;
    std::vector<Winner> m_winners;
    LevelAward m_currentAward;
    LevelAward m_nextAward;
    std::vector<_ST_REWARD> m_claimedRewards;
};

#pragma once

#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "game/utils/QueryThrottle.h"
#include "protocol/ScratchMessages.h"

#include <vector>

/// Raised on HandlerTournament.
struct HandlerTournamentEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_UPDATE_SCRATCH_INFO);
    EVENT_ID(EVENT_UPDATE_POWER);
    EVENT_ID(EVENT_RECV_RANK_INFO);
    EVENT_ID(EVENT_SCRATCH_GET_REWARD);
    EVENT_ID(EVENT_CHANGE_SCORE);
    EVENT_ID(EVENT_ADD_SCRATCH_EVENT);  ///< `value` is the event's number in the round, from 1.
    EVENT_ID(EVENT_SCRATCH_RANGE_EVENT);
    EVENT_ID(EVENT_START_EVENT_TIMER);  ///< A round has started, in whatever room.
    EVENT_ID(EVENT_NEXT_SCORE_CHANGE);
    EVENT_ID(EVENT_CLAIM_EXTRA_REWARD_SUCCESS);

    int32_t value = 0;
};

/// The scratch-card tournament: the player's power and standing, the ranking, and what lies on the cards of a round.
class HandlerTournament final : public IMsgHandler {
public:
    using RankRow = MsgScratchInfo::_ST_RANK_REWARD;
    using Range = MsgScratchRange::_ST_CARD_RANGE_POS;

    /// A reward that has been uncovered, and the first cell of its range.
    struct SCRATCH_CARD_POS_tag {
        _ST_CARD_POS cell;
        _ST_REWARD reward;
    };

    static constexpr int32_t kCardsPerPlay = 4;

    static HandlerTournament& getInstance();
    /// The coins unless they are 0, else the cash, else no reward.
    static _ST_REWARD copyServerRewardData(int64_t coins, int32_t cash);

    bool initialize() override;
    bool terminate() override { return reset(); }
    /// The ranking rows stay.
    bool reset() override;

    // Entering

    void requestScratchInfo();
    bool isReady() const { return m_state.ready; }
    int32_t getRemainSecs() const { return m_clock.getRemain(); }
    /// Buys the cards of a play; false when it has not started one.
    bool requestPlay();

    // Power

    int32_t getPowerValue() const { return m_state.power; }
    int32_t getMaxPowerNum() const { return m_state.maxPower; }
    const _ST_REWARD& getBuyPrice() const { return m_state.buyPrice; }
    bool hasPower() const { return m_state.power > 0; }
    /// Offers power to a player who has none, and says whether it did.
    bool guideToBuyPower();
    void requestBuyPower();

    // The standing

    /// Below 1 for a player without a rank.
    int32_t getSelfRank() const { return m_state.rank; }
    int32_t getSelfScore() const { return m_state.score; }
    const _ST_REWARD& getCurrRankReward() const { return m_state.rankReward; }
    const std::vector<RankRow>& getTop3RankPlayerInfo() const { return m_state.leaders; }
    const std::vector<RankRow>& getRankPlayerInfo() const { return m_ranking; }
    /// EVENT_RECV_RANK_INFO follows: at once when the rows are fresh.
    void requestSearchScratch();
    int32_t getRankLastDay() const { return m_state.lastDayRank; }
    const _ST_REWARD& getLastDayRankReward() const { return m_state.lastDayReward; }

    // The extra reward

    /// 0 when there is nothing more to reach.
    int32_t getNextRewardScore() const { return m_state.nextRewardScore; }
    const _ST_REWARD& getCurrRankExtraReward() const { return m_state.extraReward; }
    bool canCollectExtraReward() const { return getNextRewardScore() != 0 && getSelfScore() >= getNextRewardScore(); }
    void requestClaimExtraReward();
    const _ST_REWARD& getCollectReward() const { return m_state.collectedReward; }

    // The round

    int32_t getScoreInGame() const { return m_state.roundScore; }
    /// One entry for each kind of thing won in this round.
    const std::vector<_ST_REWARD>& getScratchRewards() const { return m_state.roundRewards; }
    bool hasScratchCardRewards() const { return !m_state.roundRewards.empty(); }
    const SCRATCH_CARD_POS_tag& getScratchCardReward() const { return m_state.lastCardReward; }
    const std::vector<_ST_CARD_POS>& getScratchEventPos() const { return m_state.eventCells; }
    const std::vector<Range>& getScratchRangePos() const { return m_state.ranges; }

    int32_t getTotalEventsNum() const { return static_cast<int32_t>(m_state.eventTimes.size()); }
    /// Seconds from the start of a round to its last event.
    int32_t getTotalEventTime() const;
    /// Seconds from the start of a round to that event; 0 for an unknown one.
    int32_t getRemainEventTime(int32_t id) const;
    const MsgScratchInfo::_ST_EVENT_TIME* getScratchEventTime(int32_t id) const;

private:
    struct State {
        bool ready = false;
        bool buyingCards = false;
        int32_t power = 0;
        int32_t maxPower = 0;
        _ST_REWARD buyPrice;

        int32_t rank = 0;
        int32_t score = 0;
        _ST_REWARD rankReward;
        std::vector<RankRow> leaders;
        int32_t lastDayRank = 0;
        _ST_REWARD lastDayReward;

        int32_t nextRewardScore = 0;
        _ST_REWARD extraReward;
        _ST_REWARD collectedReward;

        std::vector<MsgScratchInfo::_ST_EVENT_TIME> eventTimes;
        int32_t nextEvent = 0;
        std::vector<_ST_CARD_POS> eventCells;
        std::vector<Range> ranges;
        int32_t roundScore = 0;
        std::vector<_ST_REWARD> roundRewards;
        SCRATCH_CARD_POS_tag lastCardReward;
    };

    void raise(std::string_view id) { dispatchEvent(HandlerTournamentEvent(id)); }
    void setPower(int32_t power);
    void setNextRewardScore(int32_t score);
    void addScore(int32_t score);
    void addScratchReward(const _ST_REWARD& reward);

    void onMsgScratchInfo(const MsgScratchInfo& message);
    void onMsgScratchBuyTicketAck(const MsgScratchBuyTicketAck& message);
    void onMsgScratchRankAck(const MsgScratchRankAck& message);
    void onMsgScratchCardReward(const MsgScratchCardReward& message);
    void onMsgScratchRankReward(const MsgScratchRankReward& message);
    void onMsgScratchBingoReward(const MsgScratchBingoReward& message) { addScore(message.score); }
    void onMsgScratchEvent(const MsgScratchEvent& message);
    void onMsgScratchRange(const MsgScratchRange& message);
    void onMsgScratchState(const MsgScratchState& message) { setPower(message.power); }
    void onMsgScratchExtraRewardAck(const MsgScratchExtraRewardAck& message);

    void endPurchase() { m_state.buyingCards = false; }
    void onLeaveRoom();
    void onGameStart();

    State m_state;
    CustomTimer m_clock;
    std::vector<RankRow> m_ranking;
    QueryThrottle m_rankingThrottle;
};

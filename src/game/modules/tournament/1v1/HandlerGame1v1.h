#pragma once

#include "game/net/IMsgHandler.h"
#include "protocol/DuelMessages.h"

#include <string>
#include <vector>

/// Raised on HandlerGame1v1, which holds all that there is to tell.
struct HandlerGame1v1Event : IEvent {
    using IEvent::IEvent;

    EVENT_ID(FIND_OPPONENT);  ///< The search has been asked for.
    EVENT_ID(FOUND_OPPONENT);
    EVENT_ID(MATCH_CANCEL);  ///< The search has stopped without an opponent.
    EVENT_ID(MATCH_START);
    EVENT_ID(MATCH_OVER);
    EVENT_ID(OPPONENT_BINGO);
};

/// The duel: its stakes, the search for an opponent, and the score. The round itself is HandlerGame's.
class HandlerGame1v1 final : public IMsgHandler {
public:
    static constexpr int32_t kNoLevel = -1;

    /// A tier of stakes, in cash.
    struct _ST_MATCH_CFG {
        int32_t level = 0;
        int32_t buyIn = 0;
        float rate = 0;      ///< The share of both stakes that goes into the pot.
        int32_t reward = 0;  ///< The pot.
    };

    static HandlerGame1v1& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// The tiers, the opponent and the result stay.
    bool reset() override;

    /// The caller has checked that the player can pay.
    void requestMatch1v1(int32_t level);
    /// Gives up the search or the duel; only the answer changes the state.
    void cancelMatch1v1();
    void match1v1Ready();
    void addSelfBingo() { ++m_selfBingos; }

    const std::vector<_ST_MATCH_CFG>& getMatchCfgs() const { return m_tiers; }
    /// Both are null for a level without a tier.
    const _ST_MATCH_CFG* getMatchCfgByLevel(int32_t level) const;
    const _ST_MATCH_CFG* getChosenMatchCfg() const { return getMatchCfgByLevel(m_level); }

    int32_t getSelfBingos() const { return m_selfBingos; }
    int32_t getOpponentBingos() const { return m_opponentBingos; }
    const std::string& getOpponentName() const { return m_opponentName; }
    int32_t getOpponentHeadId() const { return m_opponentHeadId; }
    bool isWinner() const { return m_won; }

private:
    enum class MatchState { IDLE, FINDING, FOUND };

    void raise(std::string_view id) { dispatchEvent(HandlerGame1v1Event(id)); }
    void onConfig(const Msg1v1ConfigAck& message);
    void onMatchFound(const Msg1v1MatchAck& message);
    void onCancelled(const Msg1v1CancelAck& message);
    void onStart(const Msg1v1StartAck& message);
    void onOver(const Msg1v1OverAck& message);
    void onOpponentBingo(const Msg1v1EnemyBingoAck& message);

    std::vector<_ST_MATCH_CFG> m_tiers;
    int32_t m_level = kNoLevel;
    MatchState m_state = MatchState::IDLE;
    int32_t m_selfBingos = 0;
    int32_t m_opponentBingos = 0;
    std::string m_opponentName;
    int32_t m_opponentHeadId = 1;
    bool m_won = false;
};

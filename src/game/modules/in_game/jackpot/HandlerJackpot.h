#pragma once

#include "base/IEvent.h"
#include "game/net/IMsgHandler.h"
#include "protocol/JackpotMessages.h"

#include <optional>

/// Raised on HandlerJackpot.
struct HandlerJackpotEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_UPDATE_JACKPOT_INFO);
    EVENT_ID(EVENT_UPDATE_JACKPOT_STATE);  ///< The number of tickets has changed.
    EVENT_ID(EVENT_GET_JACKPOT_REWARD);
    EVENT_ID(EVENT_GET_BOX_NOTIFY);  ///< With `boxIndex`.

    int32_t boxIndex = 0;  ///< In the round, from 0.
};

/// The jackpot room: the pool, the price of a round, and what the jackpot card has won. A round's rewards are kept
/// until the next one starts.
class HandlerJackpot : public IMsgHandler {
public:
    struct JACKPOT_RANK_INFO_tag {
        std::string name;
        _ST_REWARD reward;
    };

    static HandlerJackpot& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    void requestJackpotCfg();
    /// Asks for a round's four cards. False when nothing was asked; a player who cannot pay is told so.
    bool requestPlay();

    static bool isJackpotCard(int32_t card) { return card == 0; }

    bool hasTickets() const { return m_offer.tickets >= m_offer.ticketsNeeded; }
    int32_t getTotalTicketsNum() const { return m_offer.tickets; }
    int32_t getNeedTicketsNum() const { return m_offer.ticketsNeeded; }
    int32_t getNeedCashNum() const { return m_offer.cashNeeded; }
    int64_t getJackpotPoolNum() const { return m_pool; }
    const std::vector<JACKPOT_RANK_INFO_tag>& getPlayerRankInfo() const { return m_offer.winners; }

    bool hasJackpotRewards() const { return m_won.jackpot.has_value(); }
    /// All zero without a jackpot.
    _ST_REWARD getJackpotReward() const { return m_won.jackpot.value_or(_ST_REWARD{}); }
    bool hasBoxRewards() const { return !m_won.boxes.empty(); }
    const std::vector<_ST_REWARD>& getBoxReward() const { return m_won.boxes; }
    int32_t getJackpotBoxCount() const { return static_cast<int32_t>(m_won.boxes.size()); }

private:
    enum class PlayState { IDLE, REQUESTED, BOUGHT };

    struct Offer {
        int32_t tickets = 0;
        int32_t ticketsNeeded = 0;
        int32_t cashNeeded = 0;
        std::vector<JACKPOT_RANK_INFO_tag> winners;
    };

    struct Winnings {
        std::optional<_ST_REWARD> jackpot;
        std::vector<_ST_REWARD> boxes;
    };

    void onMsgJackpotConfig(const MsgJackpotConfig& message);
    void onMsgJackpotReward(const MsgJackpotReward& message);
    void onMsgJackpotBox(const MsgJackpotMarkReward& message);
    void onMsgJackpotState(const MsgJackpotState& message);

    void onBuyCardSuccess() { m_playState = PlayState::BOUGHT; }
    void onPlayOver() { m_playState = PlayState::IDLE; }
    void onGameStart() { m_won = {}; }

    Offer m_offer;
    int64_t m_pool = 0;
    Winnings m_won;
    PlayState m_playState = PlayState::IDLE;
    bool m_queryPending = false;
};

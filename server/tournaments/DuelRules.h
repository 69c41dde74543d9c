#pragma once

#include "server/bingo/RoomRules.h"

#include <map>

namespace server {

/// One duel. The first to so many bingos takes the pot; one who leaves, or has no card left, loses it. When the balls
/// run out it goes to whoever led first, and without a single bingo the stakes go back.
class DuelRules final : public RoomRules {
public:
    struct Terms {
        int32_t stake = 0;
        int32_t pot = 0;
        int32_t bingosToWin = 0;
    };

    explicit DuelRules(const Terms& terms) : m_terms(terms) {}

    bool isDecided() const override { return m_winner || m_loser; }
    std::optional<Reward> charge(Seat&, int32_t) override { return std::nullopt; }
    void announceRound(Seat& seat) override;
    void onBingo(Seat& seat, int32_t index) override;
    void announceRival(Seat& seat, int64_t playerId, int32_t rank, bool byBoost) override;
    void onRoundEnding(Seat& seat) override;

private:
    /// False for a bingo that comes too late to count. Between two people each is reported twice.
    bool count(int64_t playerId, int32_t rank);

    Terms m_terms;
    std::map<int64_t, int32_t> m_bingos;  ///< By player.
    int32_t m_lastRank = 0;
    std::optional<int64_t> m_leader;
    std::optional<int64_t> m_winner;
    std::optional<int64_t> m_loser;
};

}  // namespace server

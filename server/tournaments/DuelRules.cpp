/*
 * Scores a duel and settles it. Bingos of both players pass through `count`, which keeps the
 * leader and names a winner at the target. `onRoundEnding` takes one seat at a time, and what it
 * decides for the first holds for the next.
 */
#include "server/tournaments/DuelRules.h"

#include "protocol/DuelMessages.h"
#include "server/Player.h"
#include "server/bingo/Room.h"

namespace server {

void DuelRules::announceRound(Seat& seat)
{
    seat.sendCards();
    seat.player().send(Msg1v1StartAck{});
}

bool DuelRules::count(int64_t playerId, int32_t rank)
{
    // Ranks must rise: after rank 3, a second report of 3 is dropped.
    if (isDecided() || rank <= m_lastRank)
        return false;
    m_lastRank = rank;
    const int32_t bingos = ++m_bingos[playerId];
    // A tie keeps the leader: at 1 to 1 it is still whoever scored first.
    if (!m_leader || bingos > m_bingos[*m_leader])
        m_leader = playerId;
    if (bingos >= m_terms.bingosToWin)
        m_winner = playerId;
    return true;
}

void DuelRules::onBingo(Seat& seat, int32_t index)
{
    count(seat.player().id(), seat.cards()[index].rank);
}

void DuelRules::announceRival(Seat& seat, int64_t playerId, int32_t rank, bool)
{
    if (count(playerId, rank))
        seat.player().send(Msg1v1EnemyBingoAck{});
}

void DuelRules::onRoundEnding(Seat& seat)
{
    const int64_t playerId = seat.player().id();
    if (!isDecided()) {
        if (seat.room().drawnBalls().size() < balls().size())
            m_loser = playerId;
        else if (m_leader)
            m_winner = m_leader;
        else
            seat.winnings().cash += m_terms.stake;
    }

    Msg1v1OverAck verdict;
    // Without a winner a loser is enough: the other seat then gets the pot.
    if (m_winner ? m_winner == playerId : m_loser && m_loser != playerId) {
        verdict.result = 1;
        seat.winnings().cash += m_terms.pot;
    }
    seat.player().send(verdict);
}

}  // namespace server

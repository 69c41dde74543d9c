/*
 * Runs a memory game on a shuffled deck that holds each rate twice. A pick first lets the clock
 * end an expired game, is then compared with the card turned before it, if there is one, and is
 * answered with a report of the new state. The deadline stays unset until the first accepted pick,
 * which is also how the final payment knows a game that was never begun.
 */
#include "server/mini_games/FindPairGame.h"

#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

namespace server {

FindPairGame::FindPairGame(const Rules& rules, Random& random) : m_seconds(rules.seconds)
{
    for (const int32_t rate : rules.pairs)
        m_cards.insert(m_cards.end(), 2, {rate});
    random.shuffle(m_cards);
}

void FindPairGame::play(int32_t card, double now, MsgMiniGamePlayAck& answer)
{
    if (tick(now, answer))
        return;
    // The range has to be checked before the card is looked up. The last test keeps a card from
    // being paired with itself.
    if (m_over || card < 0 || card >= std::ssize(m_cards) || m_cards[card].found ||
        m_turned == static_cast<size_t>(card)) {
        answer.findPair = report(Result::Refused, now);
        return;
    }
    m_deadline = m_deadline.value_or(now + m_seconds);
    answer.findPair = report(turn(card), now);
    answer.findPair.index = static_cast<uint8_t>(card);
    answer.findPair.pairValue = m_cards[card].rate;
}

FindPairGame::Result FindPairGame::turn(size_t card)
{
    // Emptied whatever follows, so after a match or a mismatch the next pick counts as a first
    // card.
    const std::optional<size_t> first = std::exchange(m_turned, std::nullopt);
    if (!first) {
        m_turned = card;
        return Result::FirstCard;
    }
    if (m_cards[*first].rate != m_cards[card].rate)
        return Result::Mismatch;
    m_cards[*first].found = m_cards[card].found = true;
    m_found += 2;
    m_rate += m_cards[card].rate;
    m_over = m_found == m_cards.size();
    return m_over ? Result::LastMatch : Result::Match;
}

bool FindPairGame::tick(double now, MsgMiniGamePlayAck& answer)
{
    if (m_over || !m_deadline || now < *m_deadline)
        return false;
    m_over = true;
    answer.findPair = report(Result::TimeUp, now);
    return true;
}

MsgMiniGamePlayAck::FindPair FindPairGame::report(Result result, double now) const
{
    const double left = m_deadline ? std::clamp(*m_deadline - now, 0.0, m_seconds) : m_seconds;
    // Rounds up, so 0.2 seconds left are reported as 1. With 4 of 12 cards found, the percentage
    // is 400 / 12 = 33.
    return {.result = static_cast<uint8_t>(result),
            .remainingSeconds = static_cast<uint16_t>(std::ceil(left)),
            .percent = static_cast<uint16_t>(m_found > 0 ? m_found * 100 / m_cards.size() : 0)};
}

int32_t FindPairGame::finish()
{
    m_over = true;
    if (m_deadline)
        return m_rate;
    // The deck counts each rate twice: pairs of 2, 4 and 6 sum to 24, which makes 12 for all pairs
    // and a payment of 6.
    const int32_t allPairs =
        std::transform_reduce(m_cards.begin(), m_cards.end(), 0, std::plus(), std::mem_fn(&Card::rate)) / 2;
    return allPairs / 2;
}

}  // namespace server

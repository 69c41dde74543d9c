/*
 * Fixes the order of all cards when the game is dealt; each step then turns the next one.
 */
#include "server/mini_games/OpenCardGame.h"

#include "base/Random.h"

#include <span>

namespace server {

OpenCardGame::OpenCardGame(const Rules& rules, Random& random) : m_deck(rules.prizes)
{
    random.shuffle(m_deck);
    // The added elements are zeros, which serve as blanks. Prizes 5 and 3 with two blanks may give
    // 3, 5, 0, 0, and the shuffle after it moves only the last three.
    m_deck.resize(m_deck.size() + std::max(rules.blanks, 0));
    if (!m_deck.empty())
        random.shuffle(std::span(m_deck).subspan(1));
}

void OpenCardGame::openNext()
{
    m_rate += m_deck[m_opened++];
}

void OpenCardGame::play(int32_t, double, MsgMiniGamePlayAck& answer)
{
    if (!isOver())
        openNext();
    // At the end the player sees what was missed.
    const auto shown = std::span(m_deck).first(isOver() ? m_deck.size() : m_opened);
    answer.openCard = {.result = 1,
                       .nextStage = static_cast<uint8_t>(isOver() ? 0 : m_opened + 1),
                       .totalRate = m_rate,
                       .rates = {shown.begin(), shown.end()}};
}

int32_t OpenCardGame::finish()
{
    while (!isOver())
        openNext();
    return m_rate;
}

}  // namespace server

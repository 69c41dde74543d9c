/*
 * Draws all spins when the game is dealt; a step only reports the result and changes nothing.
 */
#include "server/mini_games/WheelGame.h"

#include "base/Random.h"

#include <algorithm>

namespace server {

WheelGame::WheelGame(const Rules& rules, int32_t bet, Random& random) : m_bytes(rules.segments), m_bet(bet)
{
    // Rates 5, 10 and 2 with two spins landing on segments 1 and 0 give the bytes 3, 5, 10, 2, 2,
    // 1, 0 and a total rate of 15.
    m_bytes.insert(m_bytes.begin(), static_cast<uint8_t>(rules.segments.size()));
    m_bytes.push_back(rules.spins);
    for (int32_t spin = 0; spin < rules.spins && !rules.segments.empty(); ++spin) {
        const size_t segment = random.index(rules.segments.size());
        m_bytes.push_back(static_cast<uint8_t>(segment));
        m_rate += rules.segments[segment];
    }
}

void WheelGame::play(int32_t, double, MsgMiniGamePlayAck& answer)
{
    const auto coins = static_cast<int32_t>(std::min<int64_t>(int64_t{m_rate} * m_bet, INT32_MAX));
    answer.buffer = {.result = 1, .totalWin = coins, .data = m_bytes};
}

}  // namespace server

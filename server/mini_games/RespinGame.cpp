/*
 * Spins a slot machine a fixed number of times, adding up the winnings while landed wilds stay in
 * place. Stepping and finishing share the same spin, so leaving early plays out the remaining
 * spins.
 */
#include "server/mini_games/RespinGame.h"

#include "base/Random.h"
#include "protocol/PayLines.h"

#include <algorithm>

namespace server {

MsgMiniGamePlayAck::Respin RespinGame::spin()
{
    if (m_spinsLeft == 0)
        return {.wildPosition = -1};
    --m_spinsLeft;

    const int16_t wild = landWild();
    ReelWindow window = m_rules.machine.spin(m_random);
    // Every wild so far, including this spin's, covers the fresh window before it is evaluated, so
    // it counts towards the lines.
    for (size_t cell = 0; cell < m_wilds.size(); ++cell) {
        if (m_wilds[cell])
            window.icons[cell] = ReelWindow::kWild;
    }
    const SpinOutcome outcome = m_rules.machine.evaluate(window, {.lines = m_rules.machine.lines, .perLine = 1});
    const auto won = static_cast<int32_t>(outcome.coins);
    m_rate += won;
    return {.wildPosition = wild,
            .values = {m_spinsLeft, static_cast<uint8_t>(std::min(won, UINT8_MAX))},
            .results = {won, static_cast<int32_t>(winningCells(outcome).to_ulong()), m_spinsLeft == 0 ? m_rate : 0},
            .icons = {window.icons.begin(), window.icons.end()}};
}

int16_t RespinGame::landWild()
{
    // Without the check for a full window, the loop below would never find a free cell.
    if (m_wilds.all() || !m_random.chance(m_rules.wildChance))
        return -1;
    size_t cell = 0;
    do {
        cell = m_random.index(m_wilds.size());
    } while (m_wilds[cell]);
    m_wilds.set(cell);
    return static_cast<int16_t>(cell);
}

RespinGame::Cells RespinGame::winningCells(const SpinOutcome& outcome)
{
    Cells cells;
    for (const SpinOutcome::LineWin& win : outcome.lines) {
        // Cells are numbered row by row: with five reels, row 1 on reel 2 would be bit 1 * 5 + 2 =
        // 7.
        for (int32_t reel = 0; reel < win.length; ++reel)
            cells.set(kPayLines[win.line][reel] * ReelWindow::kReels + reel);
    }
    return cells;
}

int32_t RespinGame::finish()
{
    while (m_spinsLeft > 0)
        spin();
    return m_rate;
}

}  // namespace server

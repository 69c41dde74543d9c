/*
 * Spins the reels and works out what a window of icons pays. The window comes from spin, or from
 * parse for a chosen result, and evaluate, which leaves nothing to chance, spreads the wilds
 * before it reads lines, scatters and gems. The indexing and divisions here lean on the tests in
 * findProblem, so a machine must pass it before it is used.
 */
#include "server/slots/SlotMachine.h"

#include "base/Random.h"
#include "protocol/PayLines.h"

#include <algorithm>

namespace server {
namespace {

using LineIcons = std::array<uint8_t, ReelWindow::kReels>;

LineIcons iconsOnLine(const ReelWindow& window, int32_t line)
{
    LineIcons icons;
    for (size_t reel = 0; reel < icons.size(); ++reel)
        icons[reel] = window.at(kPayLines[line][reel], reel);
    return icons;
}

/// A wild stands in for the plain icons only.
int32_t runLength(const LineIcons& icons, uint8_t icon)
{
    // A wild matches a plain icon by the second test and itself by the first, but not a scatter,
    // bonus or gem. In W W 3 3 5 the run of 3 is 4 long and the run of W is 2.
    const auto matches = [icon](uint8_t other) {
        return other == icon || (other == ReelWindow::kWild && icon < ReelWindow::kWild);
    };
    return static_cast<int32_t>(std::ranges::find_if_not(icons, matches) - icons.begin());
}

/// Wilds at the start of a line may begin more than one run: the best pays.
SpinOutcome::LineWin bestRun(const SlotMachine& machine, const LineIcons& icons)
{
    SpinOutcome::LineWin best;
    for (const auto& [icon, pays] : machine.pays) {
        const int32_t length = runLength(icons, static_cast<uint8_t>(icon));
        // A length of 0 means that the first reel does not match. On equal pay the lower icon
        // stands, as the map is sorted and the test strict.
        if (length > 0 && pays[length - 1] > best.coins)
            best = {.length = length, .coins = pays[length - 1]};
    }
    return best;
}

void spreadWilds(const SlotMachine& machine, SpinOutcome& outcome)
{
    // Copied before any reel changes, so that beforeWilds shows the true stop even when several
    // reels fill.
    const ReelWindow stopped = outcome.window;
    for (const size_t reel : machine.spreadingReels) {
        const std::array column{stopped.at(0, reel), stopped.at(1, reel), stopped.at(2, reel)};
        if (std::ranges::count(column, ReelWindow::kWild) == 0)
            continue;
        for (size_t row = 0; row < ReelWindow::kRows; ++row)
            outcome.window.at(row, reel) = ReelWindow::kWild;
        outcome.beforeWilds = stopped;
    }
}

}  // namespace

uint8_t ReelWindow::iconOf(char letter)
{
    // W is at index 10 and becomes 11, which is kWild: the order of kLetters and the icon
    // constants must agree.
    const size_t index = kLetters.find(letter);
    return index == std::string_view::npos ? 0 : static_cast<uint8_t>(index + 1);
}

ReelWindow ReelWindow::parse(std::string_view rows)
{
    ReelWindow window;
    size_t cell = 0;
    for (const char letter : rows) {
        // Letters beyond the 15 cells are ignored, and cells left without a letter stay 0.
        if (letter != ' ' && cell < window.icons.size())
            window.icons[cell++] = iconOf(letter);
    }
    return window;
}

int32_t ReelWindow::count(uint8_t icon) const
{
    return static_cast<int32_t>(std::ranges::count(icons, icon));
}

std::string SlotMachine::findProblem() const
{
    const auto isStrip = [](const std::string& strip) {
        return !strip.empty() && strip.find_first_not_of(ReelWindow::kLetters) == std::string::npos;
    };
    if (lines < 1 || lines > std::ssize(kPayLines))
        return "must have 1 to 99 lines";
    if (reels.size() != ReelWindow::kReels || !std::ranges::all_of(reels, isStrip))
        return "must have five reels of known icons";
    if (std::ranges::any_of(pays, [](const auto& entry) { return entry.second.size() != ReelWindow::kReels; }))
        return "must give five pays for each icon";
    if (std::ranges::any_of(spreadingReels, [](size_t reel) { return reel >= ReelWindow::kReels; }))
        return "spreads wilds on a reel that it does not have";
    if (freeSpins.empty() || bonusStake < 1 || coinsPerGem < 1)
        return "must give freeSpins, bonusStake and coinsPerGem";
    return {};
}

ReelWindow SlotMachine::spin(Random& random) const
{
    ReelWindow window;
    for (size_t reel = 0; reel < ReelWindow::kReels; ++reel) {
        const std::string& strip = reels[reel];
        const size_t stop = random.index(strip.size());
        // The strip is a ring: with 30 places, a stop at 29 shows places 29, 0 and 1.
        for (size_t row = 0; row < ReelWindow::kRows; ++row)
            window.at(row, reel) = ReelWindow::iconOf(strip[(stop + row) % strip.size()]);
    }
    return window;
}

SpinOutcome SlotMachine::evaluate(const ReelWindow& window, Wager wager) const
{
    SpinOutcome outcome;
    outcome.window = window;
    // Has to come first: scatters, gems and bonus icons covered by a spread wild no longer count.
    spreadWilds(*this, outcome);

    for (int32_t line = 0; line < wager.lines; ++line) {
        const LineIcons icons = iconsOnLine(outcome.window, line);
        // A bonus run takes the line ahead of any pay. It is listed with 0 coins and raises the
        // stake instead.
        if (const int32_t length = runLength(icons, ReelWindow::kBonus); length >= kIconsToTrigger) {
            outcome.lines.push_back({line, length, 0});
            outcome.bonusStake += int64_t{bonusStake} * wager.perLine;
        } else if (const SpinOutcome::LineWin run = bestRun(*this, icons); run.coins > 0) {
            outcome.lines.push_back({line, run.length, run.coins * wager.perLine});
            outcome.coins += outcome.lines.back().coins;
        }
    }

    // 3, 4 and 5 scatters take entries 0, 1 and 2. In a table of three, 6 scatters would reach for
    // entry 3 and are held to 2.
    if (const int32_t scatters = outcome.window.count(ReelWindow::kScatter); scatters >= kIconsToTrigger)
        outcome.freeSpins = freeSpins[std::min<size_t>(scatters - kIconsToTrigger, freeSpins.size() - 1)];
    // Multiplied before it is divided, then rounded down: 3 gems on 400 coins at 500 a gem give
    // 1200 / 500 = 2, where dividing first would give 0.
    if (const int32_t gems = outcome.window.count(ReelWindow::kGem); gems >= kIconsToTrigger)
        outcome.gems = gems * wager.total() / coinsPerGem;
    return outcome;
}

}  // namespace server

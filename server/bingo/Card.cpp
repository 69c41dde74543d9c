/*
 * Answers where a number lies on a card and whether given cells, a row or a column are complete.
 */
#include "server/bingo/Card.h"

#include "protocol/BingoPatterns.h"

#include <algorithm>

namespace server {

std::optional<int32_t> Card::find(int32_t number) const
{
    // Unused cells hold 0, so 0 must not be looked up on a smaller card.
    const auto found = std::ranges::find(numbers, number);
    if (found == numbers.end())
        return std::nullopt;
    return static_cast<int32_t>(found - numbers.begin());
}

bool Card::covers(std::span<const int32_t> cells) const
{
    return std::ranges::all_of(cells, [this](int32_t cell) { return cell == kCenter || daubed[cell]; });
}

bool Card::coversRow(int32_t row) const
{
    return std::ranges::none_of(kBingoPatterns[row], [this](int32_t cell) { return isOpen(cell); });
}

bool Card::coversColumn(int32_t column) const
{
    // The patterns list the five rows first, so column 2 is pattern 7.
    return std::ranges::none_of(kBingoPatterns[kSide + column], [this](int32_t cell) { return isOpen(cell); });
}

}  // namespace server

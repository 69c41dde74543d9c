#pragma once

#include "game/utils/GameDefine.h"

#include <array>
#include <compare>
#include <cstdint>

/// The three rows by five reels that a slot machine shows.
namespace SlotGrid {

inline constexpr int32_t kRows = GameDefine::NUM_VISIBLE_ROW;
inline constexpr int32_t kReels = GameDefine::NUM_ROLLERS;
inline constexpr int32_t kCellCount = kRows * kReels;

// The icons beyond those of GameDefine. Only the gem has a picture.
inline constexpr int32_t kJackpotIcon = 14;
inline constexpr int32_t kExtraIcon = 15;
inline constexpr int32_t kGemIcon = 16;

struct Cell {
    int32_t row = 0;
    int32_t reel = 0;

    auto operator<=>(const Cell&) const = default;
};

constexpr bool contains(int32_t row, int32_t reel)
{
    return row >= 0 && row < kRows && reel >= 0 && reel < kReels;
}

constexpr int32_t indexOf(int32_t row, int32_t reel)
{
    return row * kReels + reel;
}

/// Row by row.
inline constexpr std::array<Cell, kCellCount> kCells = [] {
    std::array<Cell, kCellCount> cells;
    for (int32_t index = 0; index < kCellCount; ++index)
        cells[index] = {index / kReels, index % kReels};
    return cells;
}();

}  // namespace SlotGrid

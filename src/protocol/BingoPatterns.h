#pragma once

#include <array>
#include <cstdint>

/// The ways to win on a 5 x 5 card, as cell indexes (row * 5 + column). Client and server judge by the same list.
inline constexpr std::array<std::array<int32_t, 5>, 13> kBingoPatterns{{
    {0, 1, 2, 3, 4},  // The rows,
    {5, 6, 7, 8, 9},
    {10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24},
    {0, 5, 10, 15, 20},  // the columns,
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
    {0, 6, 12, 18, 24},  // the diagonals,
    {4, 8, 12, 16, 20},
    {0, 4, 12, 20, 24},  // and the corners.
}};

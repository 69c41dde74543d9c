#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

namespace server {

/// A bingo card in play. Cells count row by row; a smaller card uses the top left and leaves the rest 0.
struct Card {
    static constexpr int32_t kSide = 5;
    static constexpr int32_t kCells = kSide * kSide;
    static constexpr int32_t kCenter = 12;

    using Numbers = std::array<uint8_t, kCells>;
    enum class State { Playing, Won, Lost };

    static constexpr int32_t cellAt(int32_t row, int32_t column) { return row * kSide + column; }

    Numbers numbers{};
    std::bitset<kCells> daubed{};
    State state = State::Playing;
    int32_t rank = 0;  ///< From 1, once won.
    bool wonByBoost = false;

    bool isPlaying() const { return state == State::Playing; }
    /// Whether the cell holds a number that is not daubed yet.
    bool isOpen(int32_t cell) const { return numbers[cell] != 0 && !daubed[cell]; }
    std::optional<int32_t> find(int32_t number) const;
    /// Whether all these cells are daubed. The centre needs no daub.
    bool covers(std::span<const int32_t> cells) const;
    bool coversRow(int32_t row) const;
    bool coversColumn(int32_t column) const;
};

}  // namespace server

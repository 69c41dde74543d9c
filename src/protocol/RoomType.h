#pragma once

#include <cstdint>

/// The variant of bingo that a room plays.
enum class RoomType : int32_t {
    Normal = 0,
    Mega = 1,
    NineGrid = 2,
    Treasure = 3,
    Easter = 4,
    Jackpot = 5,
    SavingFish = 6,
    Puzzle = 7,
    ScratchCard = 8,
    Duel = 9,
};

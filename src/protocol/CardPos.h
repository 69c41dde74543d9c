#pragma once

#include <cstdint>

/// A cell of one of the player's bingo cards, all counted from 0. Nothing on the wire keeps it inside a card.
struct _ST_CARD_POS {
    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;

    bool operator==(const _ST_CARD_POS&) const = default;
    void fields(auto& io) { io(card, row, column); }
};

"""The easter card: five garden paths, each with an egg at its head and a basket at its foot."""

from art._cards import GRID_HEIGHT, GRID_TOP, HEADER_Y, cell_centre, declare_card
from art._eggs import painted_egg
from kit import *

THEME = THEMES[804]
WICKER = "#d99a4a"


def lane(column, letter):
    x, color = cell_centre(0, column)[0], COLUMN_COLORS[letter]
    return [
        box(77, GRID_HEIGHT - 4, vertical(darker(color, 0.35), darker(color, 0.6)), 12).at(x, GRID_TOP + GRID_HEIGHT / 2),
        [symbol("down", 26, lighter(color, 0.3)).faded(0.45).at(*cell_centre(row, column)) for row in range(5)],
        stack(well(42, 42, darker(color, 0.3), 21), text(letter, 26)).at(x, HEADER_Y),
    ]


def basket():
    bowl = "M5 12H75L68 42Q66 50 58 50H22Q14 50 12 42Z"
    body = path(80, 52, bowl, vertical(WICKER, darker(WICKER, 0.3)))
    weave = path(80, 52, "M0 28H80M0 39H80" + "".join(f"M{x} 12L{40 + (x - 40) * 0.75} 52" for x in range(16, 70, 12)), None, darker(WICKER, 0.45), 1.5)
    rim = box(78, 11, vertical(lighter(WICKER, 0.4), WICKER), 5, darker(WICKER, 0.55), 2).at(40, 14)
    return stack(body, weave.clipped(body), path(80, 52, bowl, None, darker(WICKER, 0.55), 2), rim, emoji("🎀", 24).at(40, 22))


declare_card(THEME, [lane(column, letter) for column, letter in enumerate("BINGO")])
piece("theme804_gridBg", stack(card(78, 76, "#f6fce6", "#a9d488", 12), emoji("🌼", 15).at(13, 62)).padded(1))
piece("theme804_basket", basket())
for column, letter in enumerate("BINGO"):
    color = COLUMN_COLORS[letter]
    piece(f"theme804_egg{column}", painted_egg(66, color, face=lettering(letter, 54, WHITE, darker(color, 0.55))))

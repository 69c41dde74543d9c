"""The scratch card: a fuse on top, and foil over the tickets."""

from art._cards import GRID_HEIGHT, GRID_TOP, GRID_WIDTH, card_header, cell_centre, declare_card
from art._scratch import foil, ticket
from kit import *

THEME = THEMES[501]
DROP = 64  # The room that the fuse takes.
FUSE = 374

bed = box(GRID_WIDTH + 6, GRID_HEIGHT + 6, darker(THEME.color, 0.62), 16).at(None, GRID_TOP + GRID_HEIGHT / 2 + DROP)
blanks = [
    star(30, darker(THEME.color, 0.45)).at(x, y + DROP)
    for x, y in (cell_centre(row, column) for row in range(5) for column in range(5))
]
trough = well(GRID_WIDTH + 6, 52, darker(THEME.color, 0.62), 22).at(None, 45)
declare_card(THEME, bed, blanks, trough, [tab.moved(0, DROP) for tab in card_header()])

# Square and edge to edge, so that no ticket shows between two cells.
piece("theme501_icon06", stack(box(84, 82, darker(THEME.color, 0.62)), foil(80, 78)))
piece("theme501_ticket", ticket(162, 78))
piece("theme501_event", stack(box(80, 78, GOLD, 10).faded(0.55), box(76, 74, None, 9, RED, 6), gold_star(26).at(65, 14)))


def rope(color, twist):
    turns = [box(3, 13, twist, 1).rotated(30).at(x, 8) for x in range(6, FUSE - 2, 9)]
    return canvas(FUSE, 16, box(FUSE, 11, color, 5), turns)


piece("theme501_fuse", rope(SAND, BROWN))
piece("theme501_fuse_burnt", rope(NIGHT, darker(GREY, 0.5)))
piece("theme501_bomb", stack(disc(60, radial(GOLD, ORANGE)), emoji("💣", 46)))

clip(
    "theme501/movie_clips/guagua",
    burst([box(10, 6, SILVER, 2), box(7, 7, WHITE, 2), sparkle(18)], count=14, radius=62, seconds=0.6, fall=40),
    bone(
        coin(44),
        key(0, x=-24, y=-24),
        key(0.08, x=24, y=-10),
        key(0.16, x=-24, y=6),
        key(0.24, x=24, y=22),
        key(0.34, alpha=0),
    ),
)
clip(
    "theme501/movie_clips/huohua",
    pulse(glow(64, ORANGE), 0.4, 1.4),
    spin(sparkle(44, GOLD), 0.4, 90),
    twinkle(50, 50, 5, 0.4, sparkle(16)),
)

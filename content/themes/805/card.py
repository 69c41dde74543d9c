"""The fish card: a lake on top, soil to dig through, and a fish stranded at the bottom."""

from art._cards import FOOTER_Y, GRID_HEIGHT, GRID_TOP, GRID_WIDTH, HEADER_Y, card_pits, cell_centre, declare_card
from kit import *

THEME = THEMES[805]
WATER, SOIL = "#35b6f2", "#b07a45"
FISH = emoji("🐠", 66)


def air_bubble(size):
    return stack(disc(size, radial((WHITE, 0.05), (WHITE, 0.45)), WHITE, 1.2), disc(size / 4, WHITE).moved(-size / 6, -size / 6))


def lake():
    waves = path(GRID_WIDTH + 6, 58, "M0 12" + "q13 -12 26 0t26 0" * 8 + "V58H0Z", vertical(lighter(WATER, 0.45), WATER))
    letters = [lettering(letter, 36, WHITE, darker(COLUMN_COLORS[letter], 0.3)).at(cell_centre(0, column)[0], HEADER_Y + 4) for column, letter in enumerate("BINGO")]
    return [waves.clipped(box(GRID_WIDTH + 6, 58, WHITE, 10)).at(None, HEADER_Y + 1), letters]


earth = box(GRID_WIDTH + 6, GRID_HEIGHT + 6, darker(SOIL, 0.7), 10).at(None, GRID_TOP + GRID_HEIGHT / 2)
dry_pond = stack(well(266, 64, darker(SOIL, 0.25), 16), oval(120, 14, WATER).faded(0.7).moved(0, 18)).at(155, FOOTER_Y + 2)
declare_card(THEME, earth, lake(), card_pits(darker(SOIL, 0.5)), dry_pond, button_width=140)

pebbles = [oval(size, size * 0.7, SOIL).faded(0.5).at(x, y) for size, x, y in ((9, 12, 12), (5, 22, 8), (10, 65, 63), (5, 55, 67))]
piece("theme805_icon06", stack(card(78, 76, "#f3d9b1", SOIL, 12), pebbles).padded(1))

ripples = [path(82, 80, f"M{x} {y}q6 -6 12 0t12 0", None, WHITE, 2.5).faded(0.45) for x, y in ((10, 24), (44, 58))]
piece("theme805_water", stack(box(82, 80, WATER), ripples, air_bubble(12).at(62, 22), air_bubble(8).at(20, 58)))

bubbles = [air_bubble(5 + index * 7 % 9).at(14 + index * 53 % 190, 20 + index * 71 % 200) for index in range(14)]
bitmap_style("bs_theme805_flood", stack(box(214, 239, vertical((WATER, 0.4), (WATER, 0.55, 0.8), (WATER, 0.95)), 10), bubbles))
piece("theme805_weeds", canvas(266, 42, emoji("🌿", 36).at(22, 21), emoji("🐚", 24).at(56, 28), emoji("🦀", 28).at(216, 26), emoji("🌿", 32).mirrored().at(246, 23)))

DROP = oval(12, 16, lighter(WATER, 0.5), WHITE, 1.5)
PALE_FISH = stack(FISH.greyed(), FISH.faded(0.6))

clip("theme805/movie_clip/water", delayed(0, ripple(110, WHITE, 0.45), burst(DROP, count=9, radius=48, seconds=0.55, fall=26), y=22))
clip(
    "theme805/movie_clip/soil_bomb",
    bone(glow(140, lighter(SOIL, 0.4)), key(0, scale=0.4), key(0.12, scale=1), key(0.42, alpha=0)),
    burst([oval(20, 15, SOIL, darker(SOIL, 0.5)), oval(13, 11, darker(SOIL, 0.3))], count=14, radius=78, seconds=0.44, fall=36),
)
clip(
    "theme805/movie_clip/dying_fish",
    bone(
        PALE_FISH,
        key(0, angle=-14, y=4),
        key(0.2, ease_out, angle=22, y=-16),
        key(0.4, ease_in, angle=-24, y=4),
        key(0.55, ease_out, angle=6, y=-5),
        key(0.8, ease_in, angle=-14, y=4),
    ),
    delayed(0.36, burst(DROP, count=5, radius=44, seconds=0.4, fall=14), y=14),
)
clip(
    "theme805/movie_clip/alive_fish",
    wobble(FISH, 0.8, 9),
    [bone(air_bubble(12), key(start, x=-30, y=-6, scale=0.4), key(start + 0.45, x=-38, y=-56, scale=1, alpha=0)) for start in (0, 0.3)],
)

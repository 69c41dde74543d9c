"""What the slot machines share: the frame, the spin bar, the pay table, the menu's marks, and their lights."""

import random

from kit import *

CELL = 158
PALE = lighter(GOLD, 0.6)
ELECTRIC = lighter(BLUE, 0.45)

nine_grid("ngs_slots_frame", box(64, 64, None, 16, metal(GOLD), 8), 24)
# The colour of the machines' skies at their top edge, for the band that a tall screen shows above them.
nine_grid("ngs_slots_backfill", box(16, 16, "#1b0935"), 4)
piece("slots_splitter", box(6, 32, horizontal(AMBER, PALE, AMBER)))
piece("ingame_icon_gem", canvas(CELL, CELL, glow(CELL, TEAL, 0.6), gem(112).outlined(WHITE, 3), sparkle(40).at(116, 42)))

bitmap_style("bs_slots_pay_table", round_button(84, PURPLE, symbol("info", 42)))
piece("slots_line_hint", bubble(420, 106))
piece("slots_auto", stack(disc(64, TEAL, WHITE, 3), emoji("🔁", 40)))


def line_grid(side, gap):
    width, height = 5 * side + 4 * gap, 3 * side + 2 * gap
    cell = box(side, side, WHITE).faded(0.16)
    pitch = side + gap
    return canvas(width, height, [cell.moved(x * pitch, y * pitch) for x in range(-2, 3) for y in range(-1, 2)])


for number, measures in enumerate(((6, 2), (10, 3), (18, 4)), 1):
    piece(f"slots_paytable_grid{number}", line_grid(*measures))

with package("lobby_icons_slot"):
    piece("slots_lobby_shade", box(292, 292, NIGHT, 34).faded(0.55))
    piece(
        "slots_lobby_recommended",
        canvas(
            360,
            360,
            box(314, 314, None, 44, PINK, 7).glowing(PINK, 8, 2),
            badge(190, 38, PINK, "TOP PICK").at(None, 26),
        ),
    )


def lightning(length, sway, seed, bends=12):
    """An upright bolt."""
    chance = random.Random(seed)
    width = 2 * sway + 48
    points = (f"{width / 2 + chance.uniform(-sway, sway):.0f} {length * bend / bends:.0f}" for bend in range(bends + 1))
    return path(width, length, "M " + " L ".join(points), None, WHITE, 4).glowing(ELECTRIC, 7, 3.5)


def rim(color, width=CELL, height=CELL):
    return box(width, height, None, 20, lighter(color, 0.5), 5).padded(26).glowing(color, 9, 2.6)


def flash(art, seconds, scale=1):
    return bone(art, key(0, alpha=0), key(seconds * 0.2, alpha=1), key(seconds, ease_in, alpha=0, scale=scale))


def crackle(seed):
    """Two bolts along the edges of the spin bar's bet box."""
    edges = ((-36, seed), (36, seed + 10))
    return canvas(150, 150, [lightning(124, 7, own, 9).rotated(90).moved(0, y) for y, own in edges])


def chase(seconds):
    """Lights that climb the column of line buttons."""
    lamp = glow(110, GOLD, 0.8)
    return [delayed(seconds * step / 14, flash(lamp, seconds * 0.4), y=212 - 53 * step) for step in range(9)]


FOLDER = "movie_clips_slot"
clip(f"{FOLDER}/icon_sfx_1", twinkle(130, 130, count=4), pulse(rim(GOLD), 1.2, 1.03, alpha=0.3))
clip(f"{FOLDER}/wildspecial_1", flash(glow(240, ELECTRIC), 0.45, 1.3), ripple(260, ELECTRIC, 0.45))
clip(f"{FOLDER}/wildspecial_2", delayed(0, flipbook([lightning(3 * CELL, 40, seed) for seed in range(5)], 0.4), x=10))
clip(f"{FOLDER}/wildspecial_3", flipbook([crackle(seed) for seed in range(5)], 0.5))
clip(
    f"{FOLDER}/wildspecial_4",
    flash(rim(ELECTRIC), 2),
    flipped=[flash(rim(GOLD), 1.3), burst(sparkle(44, GOLD), count=8, radius=100)],
)
# It is placed 110 above the middle of its reel.
clip(f"{FOLDER}/win_sfx_1", delayed(0, pulse(rim(AMBER, CELL, 3 * CELL), 0.6, 1.01, alpha=0.45), y=110))
clip(f"{FOLDER}/win_sfx_3", chase(1.2))

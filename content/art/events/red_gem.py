"""The red gem adventure: stepping stones over the sea, a parrot that hops along them, and two dice."""
from art.events._page import page_backdrop
from kit import *

page_backdrop(
    "events_sea",
    ("#0d2258", "#1583b8", "#7fe6d4"),
    "clouds",
    box(1280, 230, vertical("#39c6dc", "#1173b8", "#0b3478")).at(640, 425),
    box(1280, 4, WHITE).faded(0.5).at(640, 311),
    [oval(50 + 17 * (i % 5), 5, WHITE).faded(0.22).at(i * 197 % 1280, 326 + i * 53 % 208) for i in range(46)],
)


def stone(width, color):
    return canvas(
        width + 16,
        70,
        oval(width + 14, 26, WHITE).faded(0.45).at(None, 54),
        box(width - 6, 44, horizontal(darker(color, 0.5), darker(color, 0.25), darker(color, 0.55)), 18).at(None, 38),
        oval(width, 34, vertical(lighter(color, 0.45), color), darker(color, 0.45)).at(None, 20),
    )


piece("ruby_stone", stone(80, SAND))
piece("ruby_stone_goal", stone(92, GOLD))
piece("ruby_island", canvas(220, 220, emoji("🌴", 150).at(76, 96), stone(190, SAND).at(110, 185), emoji("🐚", 34).at(180, 164)))
piece("ruby_goal", canvas(150, 170, rays(150, GOLD).at(75, 110), lettering("GOAL", 34, rim=WHITE).at(75, 28)))
piece("ruby_shark", emoji("🦈", 84).rotated(20).padded(10))
piece("ruby_title", lettering("Red Gem Adventure", 40, lighter(RED, 0.1), rim=WHITE).padded(4))
bitmap_style("bs_formal_btn_h11", round_button(56, BLUE, symbol("left", 28)))
bitmap_style("bs_formal_btn_h08", round_button(56, BLUE, symbol("right", 28)))
bitmap_style("bs_ruby_dice", round_button(140, PURPLE))

PIPS = [
    [(0, 0)],
    [(-1, -1), (1, 1)],
    [(-1, -1), (0, 0), (1, 1)],
    [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    [(x, y) for x in (-1, 1) for y in (-1, 0, 1)],
]


def die(face, size=100):
    pips = [disc(28 if face == 0 else 17, RED if face == 0 else INDIGO).moved(24 * x, 24 * y) for x, y in PIPS[face]]
    return stack(box(100, 100, radial(WHITE, WHITE, SAND, radius=0.8), 20, BROWN, 3), pips).scaled(size / 100)


for face in range(6):
    piece(f"hbs_{face}", die(face, 150))

SMALL_DICE = [die(face, 58) for face in range(6)]


def tumble(x, faces, turn):
    """Half a second in the air, showing one face after another."""
    heights = (0, -46, -70, -60, -24, 0)
    keys = [key(0.1 * i, x=x, y=y, angle=turn * i / 5, art=SMALL_DICE[face]) for i, (y, face) in enumerate(zip(heights, faces))]
    return bone(SMALL_DICE[faces[0]], keys)


clip(
    "movie_clips/hbs2",
    delayed(0, wobble(SMALL_DICE[4], 1.6, 14), x=-25, y=6),
    delayed(0, wobble(SMALL_DICE[2], 1.6, -14), x=25, y=-14),
)
clip("movie_clips/hbs1", tumble(-30, (4, 1, 5, 0, 3, 4), -360), tumble(30, (2, 5, 3, 1, 0, 2), 360))

# The figure is drawn 80 to the right of its window's centre, where the game puts the flash of a step. It rests on the
# frames 10 and 16.
clip(
    "movie_clips/hbs",
    bone(
        emoji("🦜", 92).mirrored().outlined(WHITE, 2).padded(4),
        key(0, x=80, y=14),
        key(5 / 60, ease_out, y=-10, angle=8),
        key(10 / 60, ease_in, y=14, angle=0),
        key(13 / 60, scale_x=1.08, scale_y=0.9),
        key(16 / 60, scale=1),
        pivot=(0.5, 0.9),
    ),
)
clip(
    "movie_clips/hbs4",
    delayed(
        1 / 60,
        bone(oval(200, 50, None, WHITE, 7), key(0, scale=0.2), key(0.8, ease_out, scale=1.2, alpha=0)),
        bone(emoji("💦", 120), key(0, scale=0.2), key(0.25, ease_out, scale=1, y=-60), key(0.7, y=-20, alpha=0)),
        delayed(0, burst([disc(18, WHITE), disc(24, lighter(TEAL, 0.5))], 18, 130, 0.8, 90), y=-40),
    ),
)

"""What each slot theme declares: its thirteen icons, its machine, and the buttons of its pay lines."""

from kit import *

CELL = 158
PITCH = 164
WINDOW = (4 * PITCH + CELL, 3 * CELL)
MIDDLE = (640, 349)  # Of the reels, on the screen.
CABINET = (996, 516)


def low(glyph):
    return emoji(glyph, 112).outlined(WHITE, 3).shadowed(4, 5)


def rank(letter, color):
    return lettering(letter, 104, color, rim=WHITE)


def high(glyph, color):
    return stack(medallion(146, color), emoji(glyph, 96).shadowed(3, 4))


def _special(ground, glyph, word, color, size):
    label = lettering(word, size, [WHITE, GOLD], darker(color, 0.66), WHITE).fitted(154, 60)
    return canvas(CELL, CELL, ground, emoji(glyph, 90).shadowed(3, 4).moved(0, -17), label.moved(0, 46))


def reel_icons(theme, plain, wild, scatter, bonus):
    """`plain` is the art of the ten paying icons, from the lowest; the others are glyphs."""
    specials = (
        _special(tile(150, color=RED), wild, "WILD", RED, 46),
        _special(rosette(150, TEAL), scatter, "SCATTER", TEAL, 31),
        _special(tile(150, color=PURPLE), bonus, "BONUS", PURPLE, 38),
    )
    for number, art in enumerate((*plain, *specials), 1):
        piece(f"ingame_icon_{theme.id}_{number:02d}", canvas(CELL, CELL, art))


def machine(theme, ornaments=()):
    """`ornaments` are glyphs for the pillars of a machine that shows no line buttons."""
    deep = blend(darker(theme.color, 0.72), NIGHT)
    drum = box(CELL, WINDOW[1], vertical(NIGHT, deep, blend(deep, theme.sky[1]), deep, NIGHT))
    cabinet = stack(
        panel(*CABINET, darker(theme.color, 0.3), radius=36, line=7),
        [box(72, WINDOW[1] + 4, NIGHT, 22).faded(0.5).moved(side * 449, 0) for side in (-1, 1)],
        [
            emoji(glyph, 48).shadowed().moved(side * 451, 92 * (place - 2))
            for place, glyph in enumerate(ornaments)
            for side in (-1, 1)
        ],
        box(*WINDOW, NIGHT),
        row(*[drum] * 5, gap=PITCH - CELL),
    )
    name = lettering(theme.name.upper().replace(" ", "\n"), 40, [WHITE, GOLD], darker(theme.color, 0.66), WHITE)
    emblem = stack(glow(190, GOLD, 0.6), emoji(theme.motif[0], 96).outlined(WHITE, 3).shadowed(4, 5))
    backdrop(
        f"{theme.folder}_machine",
        stack(
            theme_scenery(theme, motif=False),
            emblem.at(72, 164),
            name.fitted(136, 100).at(72, 246),
            cabinet.at(MIDDLE[0], MIDDLE[1] + 1),
        ),
    )

    face = disc(30, vertical(WHITE, CREAM), metal(GOLD), 2)
    # The margins keep the buttons of a zigzag column clear of each other.
    bitmap_style(f"bs_{theme.folder}_bg_connection", canvas(60, 30, face))
    color_style(f"cs_line_color_{theme.id}", darker(theme.color, 0.5))

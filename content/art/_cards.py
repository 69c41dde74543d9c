"""The parts of a bingo card. A theme declares its card with one call of `declare_card`, or builds on the parts.

The sizes are those of the themes' in_game_bg.xml.
"""

from kit import *

WIDTH, HEIGHT = 456, 566
GRID_LEFT, GRID_TOP, GRID_WIDTH, GRID_HEIGHT = 23, 77, 410, 400
HEADER_Y, FOOTER_Y = 46, 514


def cell_centre(row, column, size=5):
    return GRID_LEFT + GRID_WIDTH * (column + 0.5) / size, GRID_TOP + GRID_HEIGHT * (row + 0.5) / size


def card_frame(theme):
    """The board in the theme's colour, with a sunken bed for the cells."""
    window = box(WIDTH - 28, HEIGHT - 28, WHITE, 23).moved(0, -1)
    light = canvas(
        WIDTH,
        HEIGHT,
        box(WIDTH, HEIGHT, vertical(darker(theme.color, 0.3), darker(theme.color, 0.42), darker(theme.color, 0.12))),
        rays(620, lighter(theme.color, 0.6), 22, 0.5).at(None, FOOTER_Y),
        glow(380, lighter(theme.color, 0.4), 0.7).at(None, FOOTER_Y),
    )
    bed = box(GRID_WIDTH + 6, GRID_HEIGHT + 6, darker(theme.color, 0.62), 16).at(None, GRID_TOP + GRID_HEIGHT / 2)
    return stack(panel(WIDTH, HEIGHT, theme.color, radius=30), light.clipped(window), bed)


def card_header(letters="BINGO"):
    """A tab in its own colour above each column."""
    width = GRID_WIDTH / len(letters) - 5
    return [
        stack(button(width, 54, COLUMN_COLORS[letter], 15), lettering(letter, 38, WHITE, darker(COLUMN_COLORS[letter], 0.55)).moved(0, -1))
        .at(cell_centre(0, column, len(letters))[0], HEADER_Y)
        for column, letter in enumerate(letters)
    ]  # fmt: skip


def cell_tile(color=SAND, size=5):
    """One cell's face, with a breath of `color`."""
    return card(GRID_WIDTH / size - 4, GRID_HEIGHT / size - 4, blend(CREAM, color, 0.07), blend(SAND, color, 0.3), 12)


def card_tiles(letters="BINGO"):
    size = len(letters)
    return [
        cell_tile(COLUMN_COLORS[letter], size).at(*cell_centre(row, column, size))
        for column, letter in enumerate(letters)
        for row in range(size)
    ]


def card_pits(color):
    """The hollows that the cells of a card uncover when they are daubed."""
    pit = well(GRID_WIDTH / 5 - 5, GRID_HEIGHT / 5 - 5, color, 12)
    return [pit.at(*cell_centre(row, column)) for column in range(5) for row in range(5)]


def free_centre(theme):
    face = tile(78, 76, theme.color, emoji(theme.motif[0], 46).moved(0, -7), radius=12)
    return stack(face, lettering("FREE", 19, WHITE).moved(0, 23)).at(*cell_centre(2, 2))


def card_footer(theme):
    """Two of the theme's props, either side of the bingo button."""
    return [
        emoji(glyph, 50).rotated(12 * side).shadowed(2, 2).at(WIDTH / 2 + side * 170, FOOTER_Y)
        for glyph, side in zip(theme.motif[1:], (-1, 1))
    ]


def declare_card(theme, *layers, button_width=260):
    """The card's background and its bingo button. `layers` lie on the frame; without any it is the classic card."""
    layers = layers or (card_header(), card_tiles(), free_centre(theme), card_footer(theme))
    piece(f"{theme.folder}_bg02", stack(card_frame(theme), *layers))
    words = lettering("BINGO!", min(40, button_width / 4.8), WHITE, darker(GREEN, 0.6)).moved(0, -2)
    bitmap_style(f"bs_{theme.folder}_btn01", stack(button(button_width, 64, GREEN), words))

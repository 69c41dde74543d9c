"""The bingo table: its furniture, the daub, and the clips that play on the cards."""

from kit import *

CONFETTI = [box(18, 10, color, 3) for color in PARTY_COLORS]


def daub():
    """A blot of ink, pale in the middle so that the number stays easy to read."""
    ink = radial(lighter(PINK, 0.3), (PINK, 1, 0.6), darker(PINK, 0.12), y=0.42, radius=0.62)
    return canvas(
        128,
        128,
        star(124, vertical(PINK, darker(PINK, 0.25)), darker(PINK, 0.45), 3, 14, 0.88),
        disc(104, ink, lighter(PINK, 0.5), 2),
        star(104, vertical(lighter(GOLD, 0.55), GOLD), lighter(GOLD, 0.8), 4, inner=0.62).moved(0, 1),
    )


piece("formal_icon_a70", daub())

# The top bar


def ball_tray():
    rail = stack(
        box(520, 92, metal(), 46, darker(GOLD, 0.55), 1.5),
        box(510, 82, vertical(darker(NIGHT, 0.3), INDIGO, blend(INDIGO, VIOLET, 0.7)), 41, darker(GOLD, 0.5), 1.5),
    )
    seats = [disc(66, NIGHT, blend(INDIGO, VIOLET, 0.6), 1.5).faded(0.6).at(176 + 82 * slot, None) for slot in range(5)]
    return canvas(572, 128, rail.shadowed().at(294, None), seats)


def ball_socket():
    """Its emblem shows while no ball lies in it."""
    pit = disc(114, radial(VIOLET, INDIGO, NIGHT), darker(GOLD, 0.55), 1.5)
    return stack(disc(126, metal(), darker(GOLD, 0.55), 1.5), pit, rays(108, GOLD, 12, 0.5), gold_star(58))


def pattern(lit, size=5):
    """A small card on which the cells of `lit` are daubed."""
    pitch = 80 / size
    cells = [
        box(pitch - 2, pitch - 2, vertical(lighter(GOLD, 0.5), AMBER) if index in lit else blend(INDIGO, VIOLET, 0.75), 3)
        .at(pitch * (index % size + 0.5), pitch * (index // size + 0.5))
        for index in range(size * size)
    ]  # fmt: skip
    return canvas(80, 80, cells)


PATTERN_FRAME = panel(112, 112, NIGHT, radius=16, line=4)
WINNING_PATTERNS = (range(5, 10), range(3, 25, 5), range(0, 25, 6), range(15, 20), range(4, 21, 4), (0, 4, 12, 20, 24))

piece("table_ball_tray", ball_tray())
piece("table_ball_socket", ball_socket())
piece("table_ball_hint", stack(halo(150, GOLD), disc(130, None, WHITE, 5)))
piece("table_pattern", PATTERN_FRAME)
piece("table_pattern_nine", stack(PATTERN_FRAME, pattern((3, 4, 5), 3).moved(0, -1)))
clip("movie_clips/bingo_ingame_3", delayed(0, flipbook([pattern(lit) for lit in WINNING_PATTERNS], 7.2), y=-1))

# The left column and the board of called numbers

DOTS = canvas(36, 36, [disc(9).at(6 + 12 * (index % 3), 6 + 12 * (index // 3)) for index in range(9)])
bitmap_style("bs_table_history", round_button(68, BLUE, DOTS.scaled(0.85)))

piece("table_rank_open", stack(box(212, 58, NIGHT, 18).faded(0.45), box(212, 58, None, 18, WHITE, 1.5).faded(0.18)))
piece("table_rank_seat", stack(box(50, 50, NIGHT, 12).faded(0.6), text("?", 30, blend(VIOLET, WHITE, 0.4))))
piece(
    "table_rank_row",
    stack(
        box(212, 58, vertical(lighter(VIOLET, 0.12), darker(VIOLET, 0.3)), 18, metal(), 2),
        disc(44, NIGHT).faded(0.6).at(31, None),
        lettering("BINGO", 23).at(160, None),
    ),
)


def board_columns(letters):
    pitch = 280 / len(letters)
    return canvas(
        280,
        562,
        [
            [
                box(pitch - 4, 530, COLUMN_COLORS[letter], 12).faded(0.16).at(pitch * (column + 0.5), 297),
                stack(button(pitch - 4, 44, COLUMN_COLORS[letter]), lettering(letter, 28, WHITE)).at(pitch * (column + 0.5), 22),
            ]
            for column, letter in enumerate(letters)
        ],
    )  # fmt: skip


nine_grid("ngs_table_board", panel(96, 96, INDIGO, radius=22, line=4), 34)
piece("table_board_five", board_columns("BINGO"))
piece("table_board_three", board_columns("BIG"))
color_style("cs_table_uncalled", "#8074b8")

# On the cards

nine_grid("ngs_table_card_cover", box(72, 72, NIGHT, 30).padded(6).moved(0, -1), 40)
piece("formal_panel__a21", canvas(98, 95, box(84, 82, None, 14, GOLD, 6).glowing(ORANGE, 2).at(54, 50)))
piece(
    "ngs_formal_panel__a22",
    canvas(
        472,
        140,
        box(424, 90, None, 18, GOLD, 6).glowing(ORANGE, 5).at(None, 71),
        [symbol("down", 30, GOLD, BROWN).at(236 + 44 * side, 124) for side in (-1, 0, 1)],
    ),
)


def bingo(seconds=2.4):
    """The five balls slam down in an arch; they stay on the card for the rest of the round."""
    balls = []
    for index, (letter, color) in enumerate(COLUMN_COLORS.items()):
        side, start = index - 2, 0.04 * index
        place = {"x": side * 80, "y": side * side * 9}
        hop = 0.9 + 0.09 * index
        keys = [
            key(start, scale=3, alpha=0, x=side * 190, y=-60, angle=side * 30),
            key(start + 0.2, ease_in, scale=0.85, alpha=1, angle=side * 8, **place),
            key(start + 0.4, overshoot, scale=1),
            key(hop),
            key(hop + 0.18, ease_out, y=place["y"] - 36, scale=1.15),
            key(hop + 0.6, bounce, y=place["y"], scale=1),
            key(seconds),
        ]
        face = lettering(letter, 58, WHITE, darker(color, 0.6))
        balls.append(bone(round_button(104, color, face).padded(8).shadowed(3, 4, 0.6), keys))
    confetti = burst(CONFETTI + [gold_star(36)], count=36, radius=300, seconds=1.5, fall=200)
    return [delayed(0.25, ripple(520, GOLD, 0.6), confetti), balls, delayed(0.8, twinkle(380, 130, 8, 1.5))]


clip("movie_clips/bingo", bingo())

BAD_BINGO = stack(box(350, 190, NIGHT, 28, RED, 8), lettering("BAD\nBINGO", 72, RED, rim=WHITE))
clip("movie_clips/badbingo", delayed(0.2, ripple(480, RED, 0.5)), stamp(BAD_BINGO, 1.4, -10))

clip(
    "movie_clips/bingo_ingame_1",
    bone(glow(190, lighter(TEAL, 0.6)), key(0, scale=0.3), key(0.1, scale=1), key(0.45, alpha=0)),
    ripple(210, TEAL, 0.5),
    burst([bolt(34), sparkle(38, TEAL)], count=10, radius=105, seconds=0.55),
)
clip("movie_clips/lijibingo_1", spin(rays(76, GOLD, 10), 1.2, 36), pulse(ball(36, RED, "B"), 1.2, 1.2))

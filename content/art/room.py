"""The room screen: the cards on offer, the star meter, the pages after a round, and the rules dialog."""

import math

from kit import *

# Buying


def little_card(seed):
    """A card with a few daubs, which differ with `seed`."""
    cells = []
    for column, color in enumerate(COLUMN_COLORS.values()):
        x = 16 + 19 * column
        cells.append(stack(box(17, 18, color, 4), text("BINGO"[column], 13)).at(x, 17))
        for line in range(5):
            daubed = (line * 7 + column * 3 + seed * 5) % 6 == 0
            cells.append(stack(box(17, 17, SAND, 4), disc(13, PINK) if daubed else None).at(x, 38 + 19 * line))
    return stack(box(108, 130, CREAM, 10, AMBER, 3), cells).padded(8).shadowed()


def hand(count):
    step = min(16, 56 / count)
    turns = [(index - (count - 1) / 2) * step for index in range(count)]
    cards = [little_card(i).rotated(turn).moved(turn * 0.62, abs(turn) * 0.3 - 30) for i, turn in enumerate(turns)]
    return canvas(190, 230, cards, rosette(92, RED, lettering(str(count), 50, WHITE, darker(RED, 0.6))).moved(0, 62))


for count in range(1, 9):
    piece(f"formal_icon_card{count}", hand(count))

bitmap_style(
    "bs_room_offer",
    stack(
        tile(198, 340, VIOLET, radius=24),
        button(166, 60, GREEN).at(None, 291),
        gem(44).at(52, 287),
    ),
)
bitmap_style("bs_room_pulse", canvas(440, 118, oval(400, 80, GOLD).faded(0.55).blurred(12)))
piece("room_tip", emoji("💡", 72))
piece("room_count_shine", rays(560, GOLD, 16, 1))
piece("room_count_disc", medallion(284, PURPLE).padded(8).shadowed())

# The star meter and the boosts

piece("room_bonus_title", canvas(260, 64, lettering("BONUS GAME", 34, GOLD)))
piece("room_boosts_title", canvas(260, 52, lettering("BOOSTS", 32, GOLD)))
piece("room_bonus_gem", canvas(160, 160, glow(160, WHITE, 0.9), gem(124, TEAL)))


def swirl_arm(start, color):
    def edge(offset):
        for step in range(31):
            angle = start + offset + step * 0.085
            yield 210 + 7 * step * math.cos(angle), 210 + 7 * step * math.sin(angle)

    return polygon(420, 420, [*edge(0), *reversed([*edge(math.pi / 8)])], color)


piece(
    "room_swirl",
    stack(disc(420, PURPLE), [swirl_arm(arm * math.pi / 4, PINK if arm % 2 else lighter(PURPLE, 0.35)) for arm in range(8)]),
)
piece("room_swirl_frame", stack(box(296, 326, "none", 26, metal(GOLD), 14).padded(2), bulbs(294, 324, 36, 9)))
clip(
    "movie_clips/zhuangshi",
    burst([gem(30, TEAL), sparkle(34), gem(26, PINK)], count=9, radius=130, seconds=1.1),
)

# After a round

piece("room_rank_ball", stack(ball(104, ORANGE), disc(70, CREAM)))
piece("room_node_line", box(4, 28, BROWN, 2))
clip("movie_clips/jihuo", ripple(170, GOLD, 0.5), burst([gold_star(28), sparkle(34)], count=10, radius=90, seconds=0.6))

CLOSED, OPENED = chest(180), chest(180, opened=True)
piece("room_chest", CLOSED)
clip(
    "movie_clips/baoxiang",
    bone(glow(300, GOLD), key(0.4, scale=0.2), key(0.7, ease_out, scale=1), key(1)),
    bone(
        CLOSED,
        key(0),
        [key(0.07 * beat, angle=7 if beat % 2 else -7) for beat in range(1, 6)],
        key(0.43, angle=0, scale=0.9),
        key(0.5, art=OPENED, scale=1.15),
        key(0.7, ease_out, scale=1),
        key(1),
    ),
    delayed(0.5, burst([coin(36), gem(32), sparkle(36)], count=14, radius=150, seconds=0.6, fall=40), y=-30),
)

piece("room_pick_face", panel(150, 210, WHITE, radius=20))
bitmap_style(
    "bs_room_pick_back",
    stack(
        tile(150, 210, PINK, radius=20),
        [gold_star(22).moved(x, y) for x in (-48, 48) for y in (-76, 72)],
        medallion(88, VIOLET, lettering("?", 56, GOLD)),
    ),
)

# The rules


def pattern(lit, side=5):
    pitch = 140 / side
    cells = [
        stack(box(pitch - 3, pitch - 3, CREAM, 5), disc(pitch - 8, PINK, darker(PINK, 0.3)) if cell in lit else None)
        .at(10 + pitch * (cell % side + 0.5), 10 + pitch * (cell // side + 0.5))
        for cell in range(side * side)
    ]  # fmt: skip
    return stack(box(160, 160, VIOLET, 16, GOLD, 4), cells)


ROW, COLUMN, DIAGONAL, CORNERS = range(5, 10), range(3, 25, 5), range(0, 25, 6), (0, 4, 12, 20, 24)
NINE_ROWS = [pattern(range(first, first + 3), 3) for first in (0, 3, 6)]
FIVE_BALLS = [ball(104, color, str(15 * i + 8), letter) for i, (letter, color) in enumerate(COLUMN_COLORS.items())]

# The table's rule clip plays in it at its own size.
piece("room_rule_frame", box(120, 120, VIOLET, 16, GOLD, 4))
piece("room_rule_nine", NINE_ROWS[1].scaled(1.25))
piece("rule_classic", row(*map(pattern, (ROW, COLUMN, DIAGONAL, CORNERS)), gap=36))
piece("rule_nine", row(*NINE_ROWS, gap=48))
piece("rule_mega", row(*FIVE_BALLS, arrow(48, direction="right"), pattern(DIAGONAL), gap=10))
piece("rule_treasure", row(pattern(ROW), arrow(56, direction="right"), chest(160, opened=True), heap(coin(64), 140), gap=30))
def rule_card(lit):
    return canvas(180, 180, rays(180, GOLD), pattern(lit).scaled(0.8).rotated(-8))


# The shared page of the special rooms shows the pattern that wins in each.
piece("rule_common", rule_card(DIAGONAL))
piece("rule_easter", rule_card(COLUMN))
piece("rule_jackpot", rule_card(range(0, 5)))
piece("rule_fish", rule_card((1, 6, 7, 12, 17, 22)))
piece("rule_puzzle", rule_card((2, 8, 11, 19, 23)))

"""The duel's and the scratch-card tournament's pages and dialogs."""

from art._scratch import foil, ticket
from kit import *

# The duel

for index, (color, prize) in enumerate(((BLUE, heap(gem(), 104, 2)), (PURPLE, heap(gem(), 132, 3)), (RED, emoji("🏆", 124)))):
    light = canvas(260, 340, rays(380, lighter(color, 0.6), 16, 0.6).at(None, 94), glow(220, WHITE, 0.5).at(None, 94))
    bitmap_style(
        f"bs_duel_tier{index}",
        stack(panel(260, 340, darker(color, 0.25)), light.clipped(box(236, 314, WHITE, 20)), prize.at(None, 94)),
    )

piece("duel_stage", canvas(800, 400, glow(380, BLUE, 0.7).at(190, 195), glow(380, RED, 0.7).at(610, 195)))
piece("duel_versus", canvas(180, 150, emoji("⚔️", 132).faded(0.9), lettering("VS", 78, GOLD, rim=WHITE).moved(0, 8)))
for side, color in (("self", BLUE), ("rival", RED)):
    piece(f"duel_frame_{side}", tile(190, color=color))
    piece(f"duel_marker_{side}", box(62, 62, color, 16, lighter(color, 0.6), 2))
piece("duel_winner", canvas(260, 330, emoji("👑", 96).at(None, 50), ribbon(260, 72, ORANGE, "WINNER").at(None, 292)))

STEP, GROUND = 62, 455  # As the markers climb.
steps = [
    [
        box(140, 58, GOLD if bingos == 3 else WHITE, 14).faded(0.4 if bingos == 3 else 0.12).at(124, GROUND - STEP * bingos),
        lettering(str(bingos), 32, GOLD if bingos == 3 else WHITE).at(32, GROUND - STEP * bingos),
    ]
    for bingos in range(4)
]
piece(
    "duel_track",
    stack(
        dark_panel(222, 562, opacity=0.92),
        lettering("FIRST TO 3", 30, GOLD).at(None, 46),
        lettering("BINGOS", 30, WHITE).at(None, 82),
        glow(170, GOLD, 0.7).at(None, 168),
        emoji("🏆", 108).at(None, 170),
        *steps,
        lettering("START", 24, WHITE).at(124, 514),
    ),
)

# The scratch-card tournament

piece(
    "scratch_clock",
    canvas(
        230,
        64,
        [box(50, 64, vertical(VIOLET, INDIGO), 10, GOLD, 2).at(x, None) for x in (25, 79, 151, 205)],
        [disc(9, VIOLET).at(115, y) for y in (22, 42)],
    ),
)


def won_ticket(icon, amount):
    return stack(ticket(162, 78), icon.at(46, None), lettering(amount, 30, WHITE).at(108, None))


def covered(number):
    return stack(foil(80, 78), text(number, 40, INDIGO))


piece(
    "scratch_example",
    stack(
        panel(330, 220, THEMES[501].color),
        won_ticket(coin(44), "500").at(122, 68),
        covered("47").at(246, 68),
        covered("12").at(82, 150),
        won_ticket(gem(44), "5").at(206, 150),
        covered("52").rotated(14).shadowed(2, 3).at(262, 156),
        sparkle(40).at(192, 36),
    ),
)
piece(
    "scratch_tickets",
    canvas(
        190,
        172,
        glow(172, GOLD),
        stack(ticket(150, 76), row(coin(42), coin(42))).rotated(-14).at(92, 60),
        stack(ticket(150, 76), row(emoji("🍀", 42), gem(42))).rotated(9).at(98, 114),
    ),
)
piece("scratch_rosette", rosette(200, PINK))
piece("scratch_all_collected", row(medallion(60, GREEN, symbol("check", 34)), text("All rewards collected", 22, CREAM), gap=12))

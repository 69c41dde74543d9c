"""The shop, the star membership, the currency exchange and the tasks."""

from kit import *

backdrop("shop_bg", scenery(landscape="stage", motif=("💎", "✨", "💎"), seed=7))

# An offer's tile ends in 12 clear pixels, which part the grid's rows.
_tile = tile(186, 378, VIOLET, radius=24)
bitmap_style(
    "bs_shop_offer",
    canvas(186, 390, _tile.at(93, 189), rays(176, lighter(TEAL, 0.6), opacity=0.55).at(93, 184),
           button(158, 62, GREEN).at(93, 330)),
)
piece("shop_title", lettering("GEM SHOP", 46))
piece("shop_percent", rosette(88, RED))
piece("shop_hot", stack(rosette(88, ORANGE), lettering("HOT", 26, WHITE).rotated(-12)))
piece("shop_strike", box(32, 3, lighter(RED, 0.15), 1.5))
piece("shop_first_gift", stack(rays(400, GOLD), chest(230, opened=True), sparkle(54).at(310, 110), sparkle(36).at(96, 140)))
piece("shop_first_title", lettering("FIRST PURCHASE GIFT", 56))

piece("star_emblem", stack(rays(250, GOLD), gold_star(170), sparkle(40).at(190, 66), sparkle(26).at(62, 170)))
piece("star_gift", stack(rays(280, AMBER), emoji("🎁", 170)))
piece("star_bullet", stack(disc(28, metal(GREEN), WHITE, 2), symbol("check", 18)))
piece("star_cross", box(420, 10, RED, 5, darker(RED, 0.3), 1.5))
piece("star_sale", stack(rosette(112, RED), lettering("SALE", 28, WHITE).rotated(-12)))

bitmap_style("bs_exchange_offer", canvas(236, 300, tile(236, 300, VIOLET, radius=24),
                                         rays(200, GOLD, opacity=0.5).at(118, 104), button(200, 64, GREEN).at(118, 248)))

piece("task_collected", stack(rosette(76, GREEN), symbol("check", 40)))

# Numbered as in served/earncoin.xml.
_TASK_LOGOS = [
    (BLUE, ball(54, RED, "7")),
    (PURPLE, arrow(52)),
    (RED, emoji("🏆", 48)),
    (TEAL, bolt(54)),
    (ORANGE, emoji("💪", 48)),
    (PINK, emoji("🛒", 48)),
    (GREEN, emoji("🎯", 48)),
    (PURPLE, emoji("🎰", 48)),
    (VIOLET, heap(coin(), 56, 2)),
    (BLUE, emoji("📅", 46)),
    (PINK, emoji("👍", 46)),
    (TEAL, emoji("😎", 48)),
    (BLUE, emoji("🌳", 48)),
    (VIOLET, gold_star(54)),
    (ORANGE, emoji("🎁", 48)),
]
for number, (color, face) in enumerate(_TASK_LOGOS, 1):
    piece(f"icon_earn_coin_task_{number}", tile(80, color=color, face=face))

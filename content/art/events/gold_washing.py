"""Gold washing: the mine and its drilling rigs. Also the meadow of the gathering exchange."""
from art.events._page import page_backdrop
from kit import *

page_backdrop("events_mine", ("#1d1048", "#8a3560", "#ffb347"), "peaks", seed=5)
page_backdrop("events_meadow", ("#143a78", "#2f8fc0", "#b6ecb0"), "hills", seed=2)
piece("gather_title", row(emoji("🧺", 52), lettering("Picnic Exchange", 40, rim=WHITE), gap=10).padded(4))
piece("mine_title", lettering("Gold Washing", 50, rim=WHITE).padded(4))

W, H = 240, 220


def nugget(size):
    corners = [(4, 22), (12, 6), (28, 3), (38, 16), (33, 33), (14, 36)]
    return stack(polygon(40, 40, corners, metal(), darker(GOLD, 0.5)), sparkle(18).at(16, 14)).scaled(size / 40)


def rig(color, nuggets):
    edge, steel = darker(color, 0.62), horizontal(darker(SILVER, 0.35), WHITE, darker(SILVER, 0.45))
    frame = "M66 192L104 34H136L174 192M77 146H163M89 96H151M66 192L163 146L89 96L136 34M174 192L77 146L151 96L104 34"
    return canvas(
        W,
        H,
        glow(220, color, 0.45),
        path(W, H, "M4 216Q20 184 70 186H170Q220 184 236 216Z", vertical("#9a6238", "#58331a"), "#331a0b", 2),
        oval(54, 14, "#24110a").at(120, 196),
        path(W, H, frame, None, edge, 10),
        path(W, H, frame, None, color, 6),
        box(12, 110, steel, 3, edge, 1.5).at(120, 104),
        polygon(44, 52, [(2, 2), (42, 2), (22, 50)], steel, edge).at(120, 172),
        path(44, 52, "M6 12L36 17M11 25L31 29M16 37L26 39", None, edge, 2.5).at(120, 172),
        box(72, 38, metal(color), 10, edge, 2.5).at(120, 34),
        emoji("⚙️", 40).at(120, 33),
        box(12, 34, steel, 3, edge).at(30, 136),
        box(58, 46, metal(color), 9, edge, 2.5).at(42, 170),
        disc(24, CREAM, edge, 2.5).at(42, 170),
        path(24, 24, "M12 12L18 6", None, RED, 3).at(42, 170),
        [nugget(30).at(x, y) for x, y in [(204, 184), (184, 198), (212, 202), (192, 170), (160, 204)][:nuggets]],
    )


piece("machine_copper", rig(BRONZE, 1))
piece("machine_silver", rig(lighter(BLUE, 0.45), 3))
piece("machine_gold", rig(GOLD, 5))

# The origin is the mouth of the hole.
puff = glow(60, WHITE, 0.9)
clip(
    "movie_clips/wajueji",
    delayed(0, spin(emoji("⚙️", 40), 1.2), y=-157),
    bone(puff, key(0, x=-90, y=-76, scale=0.3), key(1.2, x=-104, y=-150, scale=1.2, alpha=0)),
    burst([nugget(20), disc(12, "#7a4a26"), disc(9, SAND)], 9, 64, 0.6, 20),
    delayed(0.6, burst([disc(12, "#7a4a26"), nugget(16), sparkle(26, GOLD)], 9, 64, 0.6, 20, seed=2)),
)
piece("mine_broken", canvas(260, 220, rig(BRONZE, 3).greyed(), emoji("💥", 84).at(178, 60), emoji("🔧", 64).at(60, 84)))
bitmap_style("bs_mine_help", round_button(72, BLUE, symbol("help", 36)))

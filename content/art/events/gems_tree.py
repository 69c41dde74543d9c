"""The gems tree."""
from art.events._page import page_backdrop
from kit import *


def tree():
    bark = horizontal("#5a3018", "#9a5c2e", "#4a2512")
    trunk = path(340, 400, "M112 392Q152 370 152 300Q152 250 108 196L126 186L168 240L214 180L230 194Q188 254 190 306Q192 372 236 392Z", bark, "#2e150a", 3)
    crowns = [(86, 190, 140), (254, 186, 144), (112, 110, 156), (232, 106, 152), (172, 76, 144), (170, 160, 170)]
    leaves = radial("#7be08a", "#26a65b", "#0f6b45", x=0.4, y=0.3, radius=0.75)
    fruit = [(70, 196, TEAL), (104, 104, PINK), (176, 54, TEAL), (248, 104, GOLD), (272, 196, PINK), (140, 176, GOLD), (206, 160, TEAL)]
    return stack(
        trunk,
        [disc(size + 6, "#0a4630").at(x, y) for x, y, size in crowns],
        [disc(size, leaves).at(x, y) for x, y, size in crowns],
        [[glow(84, color, 0.8).at(x, y), gem(44, color).at(x, y), sparkle(22).at(x + 14, y - 14)] for x, y, color in fruit],
        heap(gem(), 76).at(250, 366),
    )


page_backdrop("events_grove", ("#081c33", "#11566e", "#4cb8a0"), "forest", glow(520, TEAL, 0.5).at(178, 300), tree().at(178, 326))
piece("tree_title", lettering("Gems Tree", 50, rim=WHITE).padded(4))
bitmap_style("bs_formal_panel__a62", tile(128, 132, BLUE, None, lighter(BLUE, 0.4), 20))
bitmap_style("bs_formal_panel__a61", tile(128, 132, darker(RED, 0.1), None, GOLD, 20))
piece("tree_light", canvas(156, 160, box(128, 132, WHITE, 20).faded(0.3), box(134, 138, None, 23, WHITE, 6).glowing(GOLD, 5, 3)))

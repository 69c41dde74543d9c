"""Panels, dialog frames, ribbons and what lies on them."""

from kit import *

studs = [
    disc(9, radial(WHITE, GOLD, AMBER, y=0.35), darker(GOLD, 0.5), 1).at(x, y) for x in (33, 167) for y in (32, 166)
]
nine_grid("ngs_dialog", stack(panel(200, 200, radius=34, line=8), studs), 52)
nine_grid("ngs_dialog_dark", stack(panel(200, 200, "#2e1a6b", radius=34, line=8), studs), 52)
nine_grid("ngs_panel", panel(112, 112, radius=24, line=4), 34)
nine_grid("ngs_panel_violet", panel(112, 112, "#46238c", radius=24, line=4), 34)
nine_grid("ngs_panel_dark", dark_panel(80, 80), 26)
nine_grid("ngs_panel_glass", dark_panel(64, 64, rim=None, radius=16, opacity=0.5), 19)
nine_grid("ngs_pill_dark", dark_panel(64, 40, rim=None, radius=19, opacity=0.7), 21, 0)

nine_grid("ngs_card", card(64, 64), 20)
nine_grid("ngs_card_gold", card(64, 64, "#ffeaa0", AMBER), 20)
nine_grid("ngs_card_violet", card(64, 64, "#5a35ad", "#8a63e0"), 20)
nine_grid("ngs_well", well(56, 56), 18)
nine_grid("ngs_well_dark", well(56, 56, "#21134f"), 18)
nine_grid("ngs_edit", stack(well(56, 56, WHITE, 12), box(56, 56, None, 12, darker(SAND, 0.2))), 16)
nine_grid("ngs_slot", stack(well(72, 72, "#2c1866", 18), box(72, 72, None, 18, metal(), 3)), 22)
nine_grid("ngs_highlight", box(72, 72, None, 18, lighter(GOLD, 0.4), 4).glowing(GOLD, 4).padded(12), 34)
nine_grid("ngs_divider", box(96, 2, horizontal((AMBER, 0), AMBER, AMBER, (AMBER, 0))), 32, 0)
nine_grid("ngs_bubble", panel(72, 72, rim=AMBER, radius=18, line=1), 26)
for side in ("down", "up", "left", "right"):
    piece(f"bubble_{side}", bubble(160, 96, tail=side))

for name, color in {"": RED, "_purple": PURPLE, "_blue": BLUE, "_green": GREEN}.items():
    nine_grid(f"ngs_ribbon{name}", ribbon(240, 84, color), 90, 0)

strip = box(32, 76, vertical("#3d1f86", INDIGO))
shadow = box(32, 8, vertical((NIGHT, 0.5), (NIGHT, 0)))
top = canvas(32, 84, strip.at(None, 38), box(32, 5, metal()).at(None, 73.5), shadow.at(None, 80))
nine_grid("ngs_strip_top", top, 4, (4, 14))
nine_grid("ngs_strip_bottom", stack(strip, box(32, 4, metal()).at(None, 2)), 4, (6, 4))

"""The event centre's frame: its title, tabs and page arrows, and what its pages share."""
from art.events._page import page_backdrop
from kit import *

TAB_ICONS = dict(gift="🎁", daily="📅", wheel="🎡", tree="🌳", picnic="🧺", level="🏅", dice="🎲", mine="⛏️", more="⏳")

page_backdrop("events_stage", (INDIGO, VIOLET, "#a548b8"), "stage")
piece("events_title", row(emoji("🎉", 64), lettering("Event Center", 46), gap=10).padded(4))


def tab_face(color, rim):
    return canvas(192, 88, tile(184, 80, color, None, rim, 18))


bitmap_style("bs_events_tab_off", tab_face(darker(VIOLET, 0.25), lighter(VIOLET, 0.25)))
bitmap_style("bs_events_tab_on", tab_face(darker(ORANGE, 0.12), GOLD))
piece("events_tab_selected", canvas(192, 88, box(186, 82, None, 19, lighter(GOLD, 0.7), 3).glowing(GOLD, 2)))
for name, glyph in TAB_ICONS.items():
    piece(f"events_tab_{name}", emoji(glyph, 52).shadowed(1.5, 2).padded(3))
piece("events_hot", badge(58, 28, RED, "HOT"))
piece("events_count", badge(32))

"""Bonus Respin. The reels show the icons of the slot machine that the player comes from."""

from art._mini_game import essentials
from kit import *

essentials(4, "Bonus Respin", THEMES[1001], emoji("🍒", 110), emoji("🎰", 160), emoji("🔔", 110))

REELS = [box(158, 474, vertical(SAND, CREAM, WHITE, CREAM, SAND), 8).at(312 + 164 * reel, 349) for reel in range(5)]
backdrop("mini4_backdrop", stack(scenery(THEMES[1001].sky, "stage", seed=4), dark_panel(1000, 500).at(640, 349),
                                 panel(854, 514, darker(PURPLE, 0.5), radius=24).at(640, 349), REELS))
bitmap_style("bs_mini4_held", tile(158, 158, AMBER, radius=14), auto=False)

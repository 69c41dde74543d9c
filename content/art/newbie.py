"""The guide for new players: Roo the coach, the arrows and the masks' button."""

from kit import *

piece("newbie_coach", medallion(120, TEAL, emoji("🦘", 80)))
piece(
    "newbie_welcome",
    canvas(
        270,
        270,
        rays(270, GOLD),
        medallion(190, TEAL, emoji("🦘", 132)),
        ball(68, BLUE, "7").rotated(-14).at(48, 208),
        ball(58, RED, "19").rotated(12).at(224, 214),
        sparkle(40).at(226, 52),
    ),
)

for direction in ("up", "down", "left", "right"):
    piece(f"newbie_arrow_{direction}", arrow(76, GREEN, direction).padded(4).outlined(WHITE, 3))

# The button stands on the screen's lower edge, so its margin is part of the picture.
bitmap_style("bs_newbie_next", canvas(220, 82, stack(button(220, 72, BLUE), lettering("Next", 32, WHITE).moved(0, -3)).at(110, 36)))

"""The palette. A colour is a "#rrggbb" string."""

import colorsys

WHITE = "#ffffff"
BLACK = "#000000"
NIGHT = "#0f0830"
INDIGO = "#1b1147"
VIOLET = "#5b2a9d"
CREAM = "#fff6e0"
SAND = "#f0dcb0"
BROWN = "#5a2f10"
GOLD = "#ffd23f"
AMBER = "#f59a14"
ORANGE = "#ff8a1e"
RED = "#ee3b4b"
PINK = "#f7549f"
PURPLE = "#9a4cf0"
BLUE = "#2b8ff5"
TEAL = "#17c3c9"
GREEN = "#45c02c"
GREY = "#9a97ad"
SILVER = "#cdd6e6"
BRONZE = "#d98a4e"

COLUMN_COLORS = {"B": BLUE, "I": RED, "N": PURPLE, "G": GREEN, "O": ORANGE}
PARTY_COLORS = (GOLD, PINK, TEAL, GREEN, ORANGE, PURPLE, BLUE)


def channels(color):
    """Red, green and blue from 0 to 1."""
    return tuple(int(color[i : i + 2], 16) / 255 for i in (1, 3, 5))


def _color(rgb):
    return "#" + "".join(f"{round(min(max(c, 0), 1) * 255):02x}" for c in rgb)


def blend(first, second, amount=0.5):
    return _color(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def lighter(color, amount=0.3):
    return blend(color, WHITE, amount)


def darker(color, amount=0.3):
    """A shade that gains saturation as it darkens; mixing with black would turn it muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(color))
    dimming = amount
    if 0.05 < hue < 0.2:  # Dark yellow is olive, so yellows turn amber before they turn dark.
        hue -= (hue - 0.05) * min(amount * 1.6, 1)
        dimming = min(amount**1.5 * 1.3, amount)
    return _color(colorsys.hsv_to_rgb(hue, min(saturation * (1 + amount * 0.7), 1), value * (1 - dimming)))

"""Plain shapes, light and emoji. A `fill` or `stroke` is a colour or a gradient."""

import math

from .art import Art, canvas, radial
from .colors import WHITE

__all__ = [
    "box", "disc", "oval", "path", "polygon", "star", "symbol", "emoji",
    "glow", "rays", "sparkle", "halo", "around",
]  # fmt: skip

EMOJI_SCHEME = "emoji:"

# Strokes in a box of 100 x 100.
_SYMBOLS = {
    "close": "M24 24L76 76M76 24L24 76",
    "check": "M18 54L41 76L83 27",
    "plus": "M50 18V82M18 50H82",
    "minus": "M18 50H82",
    "equals": "M20 33H80M20 67H80",
    "left": "M62 18L30 50L62 82",
    "right": "M38 18L70 50L38 82",
    "up": "M18 62L50 30L82 62",
    "down": "M18 38L50 70L82 38",
    "back": "M47 20L17 50L47 80M21 50H84",
    "menu": "M18 22H82M18 50H82M18 78H82",
    "info": "M50 15V16M50 44V86",
    "help": "M29 32C29 6 72 6 72 32C72 48 50 46 50 62M50 88V89",
}


def _paint(fill, stroke, line):
    return f'fill="{fill or "none"}"' + (f' stroke="{stroke}" stroke-width="{line:g}"' if stroke else "")


def box(width, height, fill=WHITE, radius=0, stroke=None, line=2):
    """A rectangle; its stroke lies inside the size."""
    inset = line / 2 if stroke else 0
    radius = max(min(radius, width / 2, height / 2) - inset, 0)
    place = f'x="{inset:g}" y="{inset:g}" width="{width - 2 * inset:g}" height="{height - 2 * inset:g}"'
    return Art(width, height, f'<rect {place} rx="{radius:g}" {_paint(fill, stroke, line)}/>')


def oval(width, height, fill=WHITE, stroke=None, line=2):
    inset = line / 2 if stroke else 0
    place = f'cx="{width / 2:g}" cy="{height / 2:g}" rx="{width / 2 - inset:g}" ry="{height / 2 - inset:g}"'
    return Art(width, height, f"<ellipse {place} {_paint(fill, stroke, line)}/>")


def disc(size, fill=WHITE, stroke=None, line=2):
    return oval(size, size, fill, stroke, line)


def path(width, height, data, fill=WHITE, stroke=None, line=2):
    return Art(width, height, f'<path d="{data}" {_paint(fill, stroke, line)}/>')


def polygon(width, height, points, fill=WHITE, stroke=None, line=2):
    return path(width, height, "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, stroke, line)


def around(count, radius, start=0):
    """`count` offsets (dx, dy) on a circle, clockwise from `start` degrees past the top."""
    angles = (math.radians(start + 360 * index / count) for index in range(count))
    return [(radius * math.sin(angle), -radius * math.cos(angle)) for angle in angles]


def star(size, fill=WHITE, stroke=None, line=2, points=5, inner=0.5):
    radius = size / 2 - (line / 2 if stroke else 0)
    corners = []
    for index, (dx, dy) in enumerate(around(points * 2, radius)):
        reach = inner if index % 2 else 1
        corners.append((size / 2 + dx * reach, size / 2 + dy * reach))
    return polygon(size, size, corners, fill, stroke, line)


def symbol(name, size=40, color=WHITE, outline=None):
    """close, check, plus, minus, equals, left, right, up, down, back, menu, info or help."""
    data = _SYMBOLS[name]
    edge = [path(100, 100, data, None, outline, 29).moved(0, dy) for dy in (3, 0)] if outline else None
    return canvas(100, 100, edge, path(100, 100, data, None, color, 18)).scaled(size / 100)


def emoji(glyph, size=128):
    """A glyph of Noto Color Emoji. It is a bitmap of 128 pixels, which turns soft above about 220."""
    codes = "-".join(f"{ord(character):x}" for character in glyph)
    return Art(size, size, f'<image width="{size:g}" height="{size:g}" href="{EMOJI_SCHEME}{codes}"/>')


def glow(size, color=WHITE, opacity=1):
    """Soft round light."""
    falloff = ((0, 1), (0.2, 0.8), (0.45, 0.38), (0.7, 0.11), (1, 0))
    return disc(size, radial(*((color, opacity * level, offset) for offset, level in falloff)))


def halo(size, color=WHITE):
    """A soft ring of light."""
    return disc(size, radial((color, 0, 0.55), (color, 0.3, 0.78), (color, 1, 0.9), (color, 0, 1)))


def rays(size, color=WHITE, count=14, opacity=0.8):
    """A sunburst that fades outwards."""
    half = size / 2
    tips = [f"{half + dx:.1f} {half + dy:.1f}" for dx, dy in around(count * 2, half, start=-90 / count)]
    data = "".join(f"M{half:g} {half:g}L{a}L{b}Z" for a, b in zip(tips[::2], tips[1::2]))
    return path(size, size, data, radial((color, opacity), (color, opacity * 0.5), (color, 0, 0.97)))


def sparkle(size, color=WHITE):
    """A four-pointed glint."""
    points = path(100, 100, "M50 0Q54 46 100 50Q54 54 50 100Q46 54 0 50Q46 46 50 0Z", WHITE)
    return canvas(100, 100, glow(84, color, 0.9), points).scaled(size / 100)

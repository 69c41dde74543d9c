"""Text as art: plain Lato, and the display lettering of titles and numbers."""

import functools
import math
from xml.sax.saxutils import escape

from PIL import ImageFont

from .art import Art, canvas, define, gradient_stops
from .colors import GOLD, INDIGO, WHITE, channels, darker, lighter

__all__ = ["text", "lettering"]

FONT_FOLDER = "/usr/share/fonts/truetype"
BLACK_FONT = f"{FONT_FOLDER}/lato/Lato-Black.ttf"
BOLD_FONT = f"{FONT_FOLDER}/lato/Lato-Bold.ttf"
_CAP_HEIGHT = 0.72
_MEASURING_SIZE = 1000


@functools.cache
def _measuring_font():
    return ImageFont.truetype(BLACK_FONT, _MEASURING_SIZE)


def text_width(words, size):
    return _measuring_font().getlength(words) * size / _MEASURING_SIZE


def _element(words, size, placing=""):
    font = f'font-family="Lato" font-weight="900" font-size="{size:g}"'
    return f'<text {font} text-anchor="middle" xml:space="preserve" {placing}>{escape(words)}</text>'


def text(words, size, color=WHITE):
    """One line of Lato Black, with its capitals centred in the height."""
    width, height = text_width(words, size), size * 1.2
    place = f'x="{width / 2:g}" y="{(height + size * _CAP_HEIGHT) / 2:g}" fill="{color}"'
    return Art(width, height, _element(words, size, place))


def _glyphs(words, size, spacing, arc):
    """The letters about the middle of their baseline, with the width and the drop of the two ends."""
    width = text_width(words, size) + spacing * (len(words) - 1)
    radius = width / math.radians(arc) if arc else 0
    body = ""
    for index, letter in enumerate(words):
        x = text_width(words[: index + 1], size) - text_width(letter, size) / 2 + spacing * index - width / 2
        place = f"rotate({math.degrees(x / radius):.2f} 0 {radius:.1f})" if arc else f"translate({x:.2f})"
        body += _element(letter, size, f'transform="{place}"')
    if not arc:
        return body, width, 0
    half = math.radians(arc / 2)
    return body, 2 * (radius + size * _CAP_HEIGHT) * math.sin(half), radius * (1 - math.cos(half))


def _line(words, size, color, outline, rim, arc):
    """(rim, letters), of one size: the rims of all lines go beneath the letters of all."""
    edge, depth = size * (0.11 if rim else 0.085), size * 0.06
    border = size * 0.15 if rim else edge
    glyphs, width, drop = _glyphs(words, size, size * 0.025, arc)
    span = f'gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{-size * _CAP_HEIGHT:g}" y2="0"'
    shades = (lighter(color, 0.85), (lighter(color, 0.35), 1, 0.42), (color, 1, 0.55), darker(color, 0.14))
    face = define("linearGradient", span, gradient_stops(shades))
    width += 2 * (border + size * 0.06)

    def layers(*passes):
        body = "".join(
            f'<g fill="{paint}" stroke="{paint}" stroke-width="{2 * spread:g}" '
            f'transform="translate({width / 2:g} {border + size * 0.92 + dy:g})">{glyphs}</g>'
            for paint, spread, dy in passes
        )
        return Art(width, size * 1.22 + 2 * border + drop, body)

    weight = size * 0.012
    sides = (darker(outline, 0.3), edge, depth), (outline, edge, 0), (darker(color, 0.35), weight, size * 0.025)
    return rim and layers((rim, border, depth), (rim, border, 0)), layers(*sides, (face, weight, 0))


def _outline_for(color):
    """White, cream and silver have no hue worth darkening."""
    return INDIGO if min(channels(color)) > 0.75 else darker(color, 0.62)


def lettering(words, size, color=GOLD, outline=None, rim=None, arc=0):
    """Display type: a gradient face on a thick, raised outline, and a second outline when `rim` is a colour.

    `arc` bends each line by that many degrees. Lines are parted by "\\n"; `color` may be a list, one for each line.
    """
    texts = words.split("\n")
    colors = [color] * len(texts) if isinstance(color, str) else color
    lines = [_line(t, size, c, outline or _outline_for(c), rim, arc) for t, c in zip(texts, colors)]
    pitch = size * 0.98
    placed = [
        layer.at(None, index * pitch + layer.height / 2)
        for layers in zip(*lines)
        for index, layer in enumerate(layers)
        if layer
    ]
    width, height = max(layer.width for layer in placed), (len(lines) - 1) * pitch + placed[-1].height
    return canvas(width, height, placed).shadowed(size * 0.03, size * 0.03, 0.4)

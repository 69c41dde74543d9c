"""Text as art: plain Lato, and the display lettering of titles and numbers."""

import functools
import math
from xml.sax.saxutils import escape

from PIL import ImageFont

from .art import Art, canvas, define, gradient_stops
from .colors import GOLD, NIGHT, WHITE, darker, lighter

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
    edge, depth = size * 0.075, size * 0.06
    border = edge + (size * 0.055 if rim else 0)
    glyphs, width, drop = _glyphs(words, size, size * 0.025, arc)
    span = f'gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{-size * _CAP_HEIGHT:g}" y2="0"'
    shades = (lighter(color, 0.85), (lighter(color, 0.3), 1, 0.42), (color, 1, 0.55), darker(color, 0.12))

    def layer(paint, spread, dy):
        stroke = f'stroke="{paint}" stroke-width="{2 * spread:g}"' if spread else ""
        return f'<g fill="{paint}" {stroke} transform="translate(0 {dy:g})">{glyphs}</g>'

    body = "".join(layer(rim, border, dy) for dy in (depth, 0)) if rim else ""
    body += layer(darker(outline, 0.3), edge, depth) + layer(outline, edge, 0)
    body += layer(darker(color, 0.35), 0, size * 0.025)
    body += layer(define("linearGradient", span, gradient_stops(shades)), 0, 0)
    width += 2 * (border + size * 0.08)
    height = size * 1.24 + 2 * border + drop
    baseline = border + size * 0.93
    art = Art(width, height, f'<g transform="translate({width / 2:g} {baseline:g})">{body}</g>')
    return art.shadowed(size * 0.03, size * 0.03, 0.4, NIGHT)


def lettering(words, size, color=GOLD, outline=None, rim=None, arc=0):
    """Display type: a gradient face on a thick, raised outline, and a second outline when `rim` is a colour.

    `arc` bends each line by that many degrees. Lines are separated by "\\n"; `color` may be a list, one for each line.
    """
    texts = words.split("\n")
    colors = [color] * len(texts) if isinstance(color, str) else color
    lines = [_line(t, size, c, outline or darker(c, 0.62), rim, arc) for t, c in zip(texts, colors)]
    pitch = size * 1.02
    placed = [line.at(None, index * pitch + line.height / 2) for index, line in enumerate(lines)]
    return canvas(max(line.width for line in lines), (len(lines) - 1) * pitch + lines[-1].height, placed)

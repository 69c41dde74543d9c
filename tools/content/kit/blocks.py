"""The shared look: panels, buttons, ribbons, frames. Each block has the size asked for, its shadow included."""

from .art import canvas, radial, stack, vertical
from .colors import AMBER, BLUE, BROWN, CREAM, GOLD, GREEN, INDIGO, NIGHT, RED, SAND, VIOLET, WHITE
from .colors import blend, darker, lighter
from .lettering import lettering, text
from .shapes import around, box, disc, glow, oval, path, rays, star

__all__ = [
    "metal", "panel", "dark_panel", "card", "well", "button", "round_button", "tab", "bar", "ribbon", "badge",
    "rosette", "tile", "medallion", "ball", "bubble", "bulbs",
]  # fmt: skip


def metal(color=GOLD):
    """The gradient of rims."""
    return vertical(lighter(color, 0.7), (color, 1, 0.22), (darker(color, 0.08), 1, 0.7), darker(color, 0.25))


def _rimmed(width, height, radius, rim, line, fill):
    inner = (width - 2 * line - 2, height - 2 * line - 2)
    return stack(
        box(width, height, darker(rim, 0.55), radius),
        box(width - 2, height - 2, metal(rim), radius - 1),
        box(*inner, fill, max(radius - line - 1, 2), darker(rim, 0.42), 1.5),
    )


def panel(width, height, color=CREAM, rim=GOLD, radius=26, line=6):
    """An opaque panel with a metal rim; 6 pixels all round are its shadow."""
    fill = vertical(lighter(color, 0.12), (color, 1, 0.3), darker(color, 0.04))
    body = _rimmed(width - 12, height - 12, radius, rim, line, fill)
    return canvas(width, height, body.shadowed(2.4, 2.5, 0.55).moved(0, -1))


def dark_panel(width, height, rim=GOLD, radius=22, opacity=0.72, color=NIGHT):
    """A translucent panel over a background. With `rim` None it has a faint light edge."""
    body = box(width - 2, height - 2, vertical((blend(color, VIOLET, 0.25), opacity), (color, opacity)), radius)
    if rim:
        return canvas(width, height, body, box(width, height, None, radius + 1, metal(rim), 3))
    edge = vertical((WHITE, 0.3), (WHITE, 0.1))
    return canvas(width, height, body, box(width - 2, height - 2, None, radius, edge, 1.5))


def card(width, height, color=WHITE, edge=SAND, radius=16):
    """A light raised row or cell, for use on a panel."""
    face = box(width, height - 3, vertical(lighter(color, 0.3), color), radius, edge, 2)
    return stack(box(width, height, darker(edge, 0.12), radius), face.moved(0, -1.5))


def well(width, height, color=SAND, radius=16):
    """A sunken area: a list's background, an entry field, a slot, a bar's track."""
    return stack(
        box(width, height, darker(color, 0.2), radius),
        box(width - 3, height - 5.5, color, radius - 1.5).moved(0, 1.25),
    )


def button(width, height, color=GREEN, radius=None):
    """Glossy, with a darker lower lip. It has no shadow, since a button draws its background twice."""
    radius = min(height * 0.34, 26) if radius is None else radius
    lip = max(round(height * 0.085), 3)
    face_height = height - 4 - lip
    shades = vertical(lighter(color, 0.3), (color, 1, 0.5), darker(color, 0.13))
    edge = vertical((WHITE, 0.75), (WHITE, 0.08, 0.45), (WHITE, 0.22))
    gloss = box(width - 14, face_height * 0.44, vertical((WHITE, 0.42), (WHITE, 0.1)), max(radius - 6, 2))
    return stack(
        box(width, height, darker(color, 0.58), radius),
        box(width - 4, height - 4, darker(color, 0.33), radius - 2),
        box(width - 4, face_height, shades, radius - 2).moved(0, -lip / 2),
        box(width - 4, face_height, None, radius - 2, edge, 1.5).moved(0, -lip / 2),
        gloss.at(None, 5.5 + gloss.height / 2),
    )


def round_button(size, color=BLUE, face=None, rim=GOLD):
    """A round button with `face` (a symbol or an emoji of about half its size) on it."""
    lip = size * 0.05
    outer = size - lip
    inner = outer * 0.8
    body = stack(
        disc(outer, metal(rim), darker(rim, 0.55), 1.5),
        disc(inner, radial(lighter(color, 0.25), color, darker(color, 0.3), y=0.3, radius=0.75), darker(color, 0.55)),
        oval(inner * 0.7, inner * 0.42, vertical((WHITE, 0.5), (WHITE, 0.04))).moved(0, -inner * 0.23),
        face,
    )
    return canvas(size, size, disc(outer, darker(rim, 0.55)).moved(0, lip / 2), body.moved(0, -lip / 2))


def tab(width, height, color=GOLD, radius=18):
    """A button whose lower edge is cut off square, to stand on a panel."""
    body = button(width, height + radius + 8, color, radius)
    return canvas(width, height, body.at(None, body.height / 2)).clipped(box(width, height))


def bar(width, height, color=GREEN):
    """The filling of a progress bar."""
    shades = vertical(lighter(color, 0.35), color, darker(color, 0.2))
    gloss = box(width - height * 0.5, height * 0.3, vertical((WHITE, 0.65), (WHITE, 0.15)), height)
    return stack(box(width, height, shades, height, darker(color, 0.45), 1.5), gloss.moved(0, -height * 0.2))


def ribbon(width, height=84, color=RED, title=None):
    """A banner with folded tails, each as wide as it is high. Its band fills the upper 78 % of the height."""
    band, reach = height * 0.78, height * 0.56
    edge = darker(color, 0.6)
    top, bottom = height * 0.26, height - 2
    outline = f"M2 {top:g}H{height:g}V{bottom:g}H2L{height * 0.26:g} {(top + bottom) / 2:g}Z"
    fold = f"M{reach:g} {band - 2:g}H{height:g}V{bottom:g}Z"
    tail = stack(
        path(width, height, outline, vertical(darker(color, 0.1), darker(color, 0.3)), edge),
        path(width, height, fold, darker(color, 0.55), edge),
    )
    span = width - 2 * reach
    face = stack(
        box(span, band, vertical(lighter(color, 0.22), (color, 1, 0.4), darker(color, 0.2)), 8, edge),
        [box(span - 4, 2.5, GOLD).moved(0, side * (band / 2 - 7)) for side in (-1, 1)],
        box(span - 4, band * 0.3, vertical((WHITE, 0.22), (WHITE, 0))).moved(0, -band * 0.35 + 8),
    )
    if title:
        words = lettering(title, band * 0.58, CREAM, edge)
        face = stack(face, words.fitted(min(words.width, span - 24), words.height))
    return stack(tail, tail.mirrored(), face.at(None, band / 2))


def badge(width, height=None, color=RED, label=None):
    """A pill with a white edge, for counts and short words."""
    height = height or width
    body = box(width - 2, height - 2, vertical(lighter(color, 0.25), darker(color, 0.15)), height, WHITE, 2.5)
    return stack(box(width, height, darker(color, 0.5), height), body, label and text(label, height * 0.56))


def rosette(size, color=GOLD, face=None, points=14):
    """A seal with a toothed edge."""
    return stack(
        star(size, metal(color), darker(color, 0.5), size * 0.025, points, 0.85),
        disc(size * 0.7, vertical(darker(color, 0.15), lighter(color, 0.2)), lighter(color, 0.65), size * 0.025),
        face,
    )


def tile(width, height=None, color=VIOLET, face=None, rim=GOLD, radius=None):
    """A rounded frame with a lit, coloured ground, for `face` to stand in."""
    height = height or width
    radius = min(width, height) * 0.2 if radius is None else radius
    line = min(max(min(width, height) * 0.045, 2.5), 7)
    ground = radial(lighter(color, 0.35), color, darker(color, 0.4), y=0.42, radius=0.75)
    window = box(width - 2 * line - 4, height - 2 * line - 4, WHITE, radius - line - 2)
    light = canvas(width, height, rays(max(width, height) * 1.3, WHITE, 12, 0.3)).clipped(window)
    size = min(width, height)
    return stack(_rimmed(width, height, radius, rim, line, ground), light, face and face.shadowed(size / 50, size / 40))


def medallion(size, color=VIOLET, face=None, rim=GOLD):
    """A round `tile`."""
    return tile(size, size, color, face, rim, size / 2)


def ball(size, color=BLUE, label=None, letter=None):
    """A bingo ball. Its white face is 62 % of it, and holds `label` under a small `letter`."""
    shades = radial(lighter(color, 0.45), (color, 1, 0.45), darker(color, 0.5), x=0.38, y=0.3, radius=0.78)
    return stack(
        disc(100, shades, darker(color, 0.55), 1.5),
        disc(73, None, WHITE, 2.2).faded(0.8),
        disc(62, radial(WHITE, (WHITE, 1, 0.6), blend(WHITE, color, 0.25), x=0.42, y=0.36, radius=0.7)),
        oval(30, 12, vertical((WHITE, 0.85), (WHITE, 0.1))).rotated(-33).at(29, 16),
        letter and text(letter, 17, darker(color, 0.2)).moved(0, -19),
        label and text(str(label), 46 if len(str(label)) == 1 else 37, INDIGO).moved(0, 5 if letter else 0),
    ).scaled(size / 100)


def bubble(width, height, color=CREAM, edge=AMBER, tail="down"):
    """A speech bubble; 14 pixels on the side of the tail ("down", "up", "left" or "right") are the tail's."""
    dx, dy, angle = {"down": (0, 1, 0), "up": (0, -1, 180), "left": (-1, 0, 90), "right": (1, 0, -90)}[tail]
    body = box(width - 14 * abs(dx), height - 14 * abs(dy), color, 18, edge, 3).moved(-7 * dx, -7 * dy)
    tip = stack(path(32, 32, "M3 12H29V16L16 30L3 16Z", color), path(32, 32, "M3 17.5L16 30L29 17.5", None, edge, 3))
    return canvas(width, height, body, tip.rotated(angle).moved(dx * (width / 2 - 17), dy * (height / 2 - 17)))


def bulbs(width, height=None, pitch=40, size=12):
    """Marquee lights along the edge of a rectangle, or round a circle when there is no height."""
    lamp = stack(glow(size * 2.6, GOLD), disc(size, radial(WHITE, WHITE, GOLD), BROWN, 0.8))
    if height is None:
        return canvas(width, width, (lamp.moved(*at) for at in around(round(width * 3.14 / pitch), width / 2)))
    across, down = max(round(width / pitch), 1), max(round(height / pitch), 1)
    places = [(width * i / across, y) for i in range(across + 1) for y in (0, height)]
    places += [(x, height * i / down) for i in range(1, down) for x in (0, width)]
    return canvas(width, height, (lamp.at(*place) for place in places))

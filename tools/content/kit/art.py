"""`Art`, a piece of SVG with a size, and the ways to paint, place and combine it."""

import hashlib
import math
import re
from dataclasses import dataclass, replace

from .colors import NIGHT, WHITE, channels

__all__ = ["Art", "svg", "stack", "canvas", "row", "vertical", "horizontal", "diagonal", "radial"]

_definitions = {}


def define(tag, attributes, children):
    """Keeps a gradient, filter or mask under a name made from its text, and returns the `url(#name)` to use it by."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{children}".encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{children}</{tag}>'
    return f"url(#{name})"


def _collect_definitions(text, found):
    for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", text):
        if name not in found:
            found[name] = _definitions[name]
            _collect_definitions(found[name], found)
    return found


def gradient_stops(stops):
    """Each stop is a colour, (colour, opacity) or (colour, opacity, offset); offsets are even unless given."""
    text = ""
    for index, stop in enumerate(stops):
        given = (stop,) if isinstance(stop, str) else tuple(stop)
        color, opacity, offset = given + (None, 1, index / max(len(stops) - 1, 1))[len(given) :]
        text += f'<stop offset="{offset:g}" stop-color="{color}" stop-opacity="{opacity:g}"/>'
    return text


def vertical(*stops):
    return define("linearGradient", 'x2="0" y2="1"', gradient_stops(stops))


def horizontal(*stops):
    return define("linearGradient", "", gradient_stops(stops))


def diagonal(*stops):
    return define("linearGradient", 'x2="1" y2="1"', gradient_stops(stops))


def radial(*stops, x=0.5, y=0.5, radius=0.5):
    return define("radialGradient", f'cx="{x:g}" cy="{y:g}" r="{radius:g}"', gradient_stops(stops))


@dataclass(frozen=True)
class Art:
    """An immutable drawing of `width` x `height` pixels, y down. Every method returns a new one.

    Rotation and effects keep the size, and what falls outside the outermost drawing is cut: leave room with `padded`.
    """

    width: float
    height: float
    body: str = ""
    centre: tuple = None  # Where `stack` puts its centre; None is the middle.
    offset: tuple = (0, 0)

    @property
    def pixels(self):
        return math.ceil(self.width - 1e-6), math.ceil(self.height - 1e-6)

    def document(self):
        width, height = self.pixels
        definitions = "".join(_collect_definitions(self.body, {}).values())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round" '
            f'stroke-linecap="round"><defs>{definitions}</defs>{self.body}</svg>'
        )

    def at(self, x, y):
        """Has `stack` put the centre at (x, y) from the top-left corner."""
        return replace(self, centre=(x, y))

    def moved(self, dx, dy):
        """Has `stack` put it this far from where it would be."""
        return replace(self, offset=(self.offset[0] + dx, self.offset[1] + dy))

    def padded(self, x, y=None):
        return canvas(self.width + 2 * x, self.height + 2 * (x if y is None else y), self.at(None, None))

    def scaled(self, x, y=None):
        y = x if y is None else y
        return replace(self._in(f'transform="scale({x:g} {y:g})"'), width=self.width * x, height=self.height * y)

    def fitted(self, width, height=None):
        """Scaled in proportion to fit the box."""
        return self.scaled(min(width / self.width, (height or width) / self.height))

    def rotated(self, degrees):
        return self._in(f'transform="rotate({degrees:g} {self.width / 2:g} {self.height / 2:g})"')

    def mirrored(self):
        return self._in(f'transform="matrix(-1 0 0 1 {self.width:g} 0)"')

    def faded(self, opacity):
        return self._in(f'opacity="{opacity:g}"')

    def blurred(self, radius):
        return self._filtered(radius * 3, f'<feGaussianBlur stdDeviation="{radius:g}"/>')

    def hue_shifted(self, degrees):
        return self._filtered(8, f'<feColorMatrix type="hueRotate" values="{degrees:g}"/>')

    def greyed(self):
        return self._filtered(8, '<feColorMatrix type="saturate" values="0"/>')

    def silhouette(self, color=WHITE):
        red, green, blue = channels(color)
        matrix = f"0 0 0 0 {red:g} 0 0 0 0 {green:g} 0 0 0 0 {blue:g} 0 0 0 1 0"
        return self._filtered(8, f'<feColorMatrix values="{matrix}"/>')

    def shadowed(self, blur=3, dy=3, opacity=0.45, color=NIGHT):
        shadow = f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:g}"/><feOffset dy="{dy:g}" result="under"/>'
        return self._over(blur * 3 + abs(dy), shadow, color, opacity)

    def glowing(self, color=WHITE, blur=6, strength=1.6):
        return self._over(blur * 3, _spread(blur, strength, 0), color, 1)

    def outlined(self, color=WHITE, width=3):
        """A sticker's edge round whatever is opaque."""
        return self._over(width * 3, _spread(width / 1.4, 12, -0.45), color, 1)

    def clipped(self, shape):
        """Shown only where `shape`, placed as `stack` would place it, is opaque."""
        cover = canvas(self.width, self.height, shape).silhouette()
        return self._in(f'mask="{define("mask", self._region(0, "mask"), cover.body)}"')

    def _in(self, attributes):
        return replace(self, body=f"<g {attributes}>{self.body}</g>")

    def _region(self, margin, kind):
        margin = math.ceil(margin + 0.2 * max(self.width, self.height))  # A rotated drawing sticks out.
        size = f'width="{self.width + 2 * margin:g}" height="{self.height + 2 * margin:g}"'
        return f'{kind}Units="userSpaceOnUse" x="{-margin}" y="{-margin}" {size}'

    def _filtered(self, margin, steps):
        attributes = self._region(margin, "filter") + ' color-interpolation-filters="sRGB"'
        return self._in(f'filter="{define("filter", attributes, steps)}"')

    def _over(self, margin, under, color, opacity):
        return self._filtered(
            margin,
            f'{under}<feFlood flood-color="{color}" flood-opacity="{opacity:g}"/>'
            '<feComposite in2="under" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        )


def _spread(blur, slope, intercept):
    return (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:g}"/><feComponentTransfer result="under">'
        f'<feFuncA type="linear" slope="{slope:g}" intercept="{intercept:g}"/></feComponentTransfer>'
    )


def svg(width, height, body):
    """Hand-written SVG elements. Gradients from `vertical` and its kin can stand in any `fill` or `stroke`."""
    return Art(width, height, body)


def flatten(items):
    """Opens lists and generators at any depth, and drops None."""
    for item in items:
        if hasattr(item, "__iter__"):
            yield from flatten(item)
        elif item is not None:
            yield item


def canvas(width, height, *layers):
    """The layers, first at the bottom, each centred unless placed with `at` or `moved`."""
    body = ""
    for layer in flatten(layers):
        x, y = layer.centre or (None, None)
        left = (width / 2 if x is None else x) + layer.offset[0] - layer.width / 2
        top = (height / 2 if y is None else y) + layer.offset[1] - layer.height / 2
        body += f'<g transform="translate({left:g} {top:g})">{layer.body}</g>'
    return Art(width, height, body)


def stack(bottom, *layers):
    """A `canvas` of the size of its first layer."""
    return canvas(bottom.width, bottom.height, bottom, *layers)


def row(*items, gap=0):
    """The items side by side, centred on one line."""
    placed, x = [], 0
    for item in flatten(items):
        placed.append(item.at(x + item.width / 2, None))
        x += item.width + gap
    return canvas(x - gap, max(item.height for item in placed), placed)

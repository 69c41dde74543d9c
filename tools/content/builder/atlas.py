"""Packs art into images."""

import math
from dataclasses import dataclass, field
from pathlib import Path

from kit.registry import ContentError
from PIL import Image

from . import raster
from .cache import cached

MAX_SIDE = 2048  # What every OpenGL ES 2 device that matters can load.
_MAKER = raster.MAKER + Path(__file__).read_text()


@dataclass
class Page:
    """One image. Each picture's edge pixels are repeated round it, so that filtering never reads a neighbour."""

    width: int = 0
    height: int = 0
    places: dict = field(default_factory=dict)  # Art to its top-left corner.

    def rectangle(self, art):
        return dict(zip(("x", "y", "width", "height"), self.places[art] + art.pixels))

    def png(self):
        description = "".join(f"{place}{art.document()}" for art, place in self.places.items())
        return cached(_MAKER, description, self._compose)

    def _compose(self):
        page = Image.new("RGBA", (self.width, self.height))
        for image, (x, y) in zip(raster.images(self.places), self.places.values()):
            for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
                page.paste(image, (x + dx, y + dy))
        return raster.encode(page, compress_level=4)


def pack(arts):
    """Pages of shelves, tallest first. Equal art is stored once."""
    arts = sorted(dict.fromkeys(arts), key=lambda art: (-art.pixels[1], -art.pixels[0]))
    cells = [(art.pixels[0] + 2, art.pixels[1] + 2) for art in arts]
    if not arts or max(map(max, cells)) > MAX_SIDE or min(map(min, cells)) < 3:
        raise ContentError(f"an image needs pictures of 1 to {MAX_SIDE - 2} pixels a side")
    square = math.isqrt(sum(width * height for width, height in cells)) * 5 // 4
    limit = min(max(square, *(width for width, _ in cells)), MAX_SIDE)
    pages, x, y = [Page()], 0, 0
    for art, (width, height) in zip(arts, cells):
        if x + width > limit:
            x, y = 0, pages[-1].height
        if y + height > MAX_SIDE:
            pages.append(Page())
            x = y = 0
        page = pages[-1]
        page.places[art] = (x + 1, y + 1)
        x += width
        page.width, page.height = max(page.width, x), max(page.height, y + height)
    return pages


def pack_one(arts):
    first, *more = pack(arts)
    if more:
        raise ContentError(f"the pictures do not fit one image of {MAX_SIDE} x {MAX_SIDE}")
    return first

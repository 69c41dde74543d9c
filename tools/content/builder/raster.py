"""Art to pixels."""

import base64
import functools
import io
import re
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kit.lettering import FONT_FOLDER
from kit.registry import ContentError
from kit.shapes import EMOJI_SCHEME
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .cache import cached
from .programs import run

MAKER = Path(__file__).read_text()
_EMOJI_FONT_SIZE = 109  # The only size that the font holds.
_EMOJI_SIDE = 136
_renderers = ThreadPoolExecutor(4)
_font_lock = threading.Lock()


def encode(image, kind="PNG", **options):
    buffer = io.BytesIO()
    image.save(buffer, kind, **options)
    return buffer.getvalue()


@functools.cache
def _emoji_font():
    return ImageFont.truetype(f"{FONT_FOLDER}/noto/NotoColorEmoji.ttf", _EMOJI_FONT_SIZE)


@functools.cache
def _emoji_uri(codes):
    """The SVG renderer draws emoji text black, so each glyph goes in as an image."""
    glyph = "".join(chr(int(code, 16)) for code in codes.split("-"))
    # Drawing on transparent black leaves the colours premultiplied.
    image = Image.new("RGBA", (_EMOJI_SIDE, _EMOJI_SIDE))
    with _font_lock:
        ImageDraw.Draw(image).text((0, 4), glyph, font=_emoji_font(), embedded_color=True)
    if not image.getbbox():
        raise ContentError(f"the emoji font has no {glyph!r}")
    image = Image.frombytes("RGBa", image.size, image.tobytes()).resize((2 * _EMOJI_SIDE,) * 2, Image.LANCZOS)
    image = image.convert("RGBA").filter(ImageFilter.UnsharpMask(2, 50, 0))
    return "data:image/png;base64," + base64.b64encode(encode(image, compress_level=1)).decode()


def png(art):
    document = art.document()

    def render():
        embedded = re.sub(f"{EMOJI_SCHEME}([0-9a-f-]+)", lambda match: _emoji_uri(match[1]), document)
        return run("rsvg-convert", "--unlimited", feed=embedded.encode())

    return cached(MAKER, document, render)


def images(arts):
    return [Image.open(io.BytesIO(data)).convert("RGBA") for data in _renderers.map(png, arts)]


def jpeg(art):
    def render():
        return encode(images([art])[0].convert("RGB"), "JPEG", quality=93, subsampling=0)

    return cached(MAKER, "jpeg" + art.document(), render)

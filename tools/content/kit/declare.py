"""Declarations: each gives art, motion or sound the name or path by which the game asks for it."""

import contextlib
import posixpath

from . import registry
from .art import flatten
from .colors import WHITE, channels
from .lettering import text_width

__all__ = [
    "package", "piece", "backdrop", "bitmap_style", "nine_grid", "color_style", "picture", "frame_list", "clip",
    "particles", "bitmap_font", "sound", "music",
]  # fmt: skip


@contextlib.contextmanager
def package(folder, atlas=None):
    """Puts the pieces and styles declared inside it into the lists of `folder`, and into the named atlas."""
    state = registry.current
    before = state.folder, state.atlas
    state.folder, state.atlas = folder, atlas or state.atlas
    yield
    state.folder, state.atlas = before


def piece(name, art):
    """Returns `art`, to build on."""
    state = registry.current
    state.claim("piece", name)
    state.pieces[name] = registry.Piece(art, state.folder, state.atlas)
    return art


def backdrop(name, art):
    """A large opaque piece, in a JPEG of its own."""
    state = registry.current
    state.claim("piece", name)
    state.pieces[name] = registry.Piece(art, state.folder, name, opaque=True)
    return art


def _style(kind, name, flags, states):
    state = registry.current
    state.claim("style", name)
    state.styles[name] = registry.Style(kind, state.folder, {flag: "true" for flag in flags if flags[flag]}, states)


def _state_pieces(style, **looks):
    """Art becomes a piece named as the style without its prefix; a string names a piece that exists."""
    stem = style.removeprefix("bs_").removeprefix("ngs_")
    names = {}
    for state, look in looks.items():
        if isinstance(look, str):
            names[state] = look
        elif look:
            names[state] = stem if state == "normal" else f"{stem}_{state}"
            piece(names[state], look)
    return names


def bitmap_style(name, normal, down=None, disabled=None, auto=True, flip_x=False, flip_y=False):
    """A picture stretched over a window. With `auto` it brightens when pressed and greys when disabled."""
    pieces = _state_pieces(name, normal=normal, down=down, disabled=disabled)
    flags = {"auto_bitmap": auto, "flip_x": flip_x, "flip_y": flip_y}
    _style("BitmapStyle", name, flags, {state: {"piece_id": one} for state, one in pieces.items()})


def nine_grid(name, normal, x, y=None, down=None, disabled=None, auto=False):
    """A picture whose borders keep their size: `x` left and right, `y` top and bottom, each a number or a pair.

    A border of 0 lets that whole axis stretch. A window must be no smaller than the borders.
    """
    pieces = _state_pieces(name, normal=normal, down=down, disabled=disabled)
    if pieces["normal"] not in registry.current.pieces:
        raise registry.ContentError(f"{registry.current.module}: {name} needs the piece {normal!r} declared first")
    grid = {}
    size = registry.current.pieces[pieces["normal"]].art.pixels
    for axis, border, length in zip("xy", (x, x if y is None else y), size):
        near, far = border if isinstance(border, tuple) else (border, border)
        if near + far >= length:
            raise registry.ContentError(f"{registry.current.module}: the borders of {name} leave no middle")
        grid[f"min_{axis}"], grid[f"max_{axis}"] = (near, length - far) if near or far else (0, 0)
    _style("NineGridStyle", name, {"auto_bitmap": auto}, {s: {"piece_id": one, **grid} for s, one in pieces.items()})


def color_style(name, normal, down=None, disabled=None):
    colors = {"normal": normal, "down": down, "disabled": disabled}
    _style("ColorStyle", name, {}, {state: {"value": "0x" + c[1:].upper()} for state, c in colors.items() if c})


def _asset(path, asset):
    registry.current.claim("asset", path)
    registry.current.assets[path] = asset


def picture(path, art):
    """A loose image; `path` ends in ".png"."""
    _asset(path, registry.Picture(art))


def frame_list(path, frames):
    """`path`.plist and `path`.png from a dict of frame name to art."""
    for name in frames:
        registry.current.claim("frame", name)
    _asset(path, registry.FrameList(dict(frames)))


def clip(path, *play, **movements):
    """`path`.xml, .plist and .png. The bones given first, back to front, are the movement "play".

    Keyword arguments are further movements, in order. Each lasts until its latest key.
    """
    registry.current.claim("clip", posixpath.basename(path))
    movements = {"play": play, **movements} if play else movements
    _asset(path, registry.Clip({name: list(flatten([bones])) for name, bones in movements.items()}))


def particles(path, art, count=40, life=1, size=32, end_size=None, angle=(90, 180), speed=100, gravity=(0, 0),
              box=(0, 0), spin=0, end_spin=None, radial=0, tangential=0, color=WHITE, end_color=None, alpha=1,
              end_alpha=0, color_variance=0, rate=None, duration=-1, additive=True):  # fmt: skip
    """`path`.plist and its image. A quantity is a number or (value, variance); `gravity` and `box` are (x, y), y up."""

    def varied(quantity):
        return dict(zip(("value", "variance"), quantity)) if isinstance(quantity, tuple) else {"value": quantity}

    def shade(rgb, opacity):
        variance = f"{color_variance:g} " * 3 + "0"
        return {"value": " ".join(f"{part:.3g}" for part in (*channels(rgb), opacity)), "variance": variance}

    quantities = {
        "life": life, "angle": angle, "speed": speed, "radialAcceleration": radial,
        "tangentialAcceleration": tangential, "startSize": size, "endSize": end_size, "startSpin": spin,
        "endSpin": end_spin,
    }  # fmt: skip
    settings = {name: varied(quantity) for name, quantity in quantities.items() if quantity is not None}
    settings |= {"gravity": dict(zip("xy", gravity)), "spawnBox": dict(zip("xy", box))}
    settings |= {"startColor": shade(color, alpha), "endColor": shade(end_color or color, end_alpha)}
    attributes = {"max": count, "duration": duration, "blend": "additive" if additive else "normal"}
    _asset(path, registry.Particles(art, attributes | ({"rate": rate} if rate else {}), settings))


def bitmap_font(path, characters, size, draw, spacing=0):
    """`path`.fnt and `path`.png. `draw(character, size)` gives each glyph, as `text` and `lettering` do."""
    glyphs = {c: (None if c == " " else draw(c, size), round(text_width(c, size) + spacing)) for c in characters}
    _asset(path, registry.BitmapFont(glyphs))


def _sound(folder, name, entry):
    registry.current.claim("sound", f"{folder}/{name}")
    registry.current.sounds[folder, name] = entry


def sound(name, score, folder="base_sound", volume=1, loop=False):
    """An effect in the folder's SoundConfig.xml. All effects are equally loud but for `volume`."""
    _sound(folder, name, registry.Sound(score, loop, False, volume))


def music(name, score, folder="base_sound", volume=1):
    """Background music; it loops when the score has a period."""
    _sound(folder, name, registry.Sound(score, score.period > 0, True, volume))

"""Painted eggs, for the easter card and its reward dialog."""

from kit import *

_SHELL = "M50 3C77 3 97 50 97 78C97 106 77 122 50 122C23 122 3 106 3 78C3 50 23 3 50 3Z"


def _zigzag(y, color):
    return path(100, 125, f"M-4 {y}" + "l9 -8l9 8" * 6, None, color, 5)


def _dots(y, color):
    return [disc(9, color).at(x, y) for x in range(14, 100, 18)]


def painted_egg(height, color, trim=GOLD, face=None):
    """With a `face` its belly is left plain for it."""
    shell = path(100, 125, _SHELL, radial(lighter(color, 0.5), (color, 1, 0.5), darker(color, 0.3), x=0.38, y=0.32, radius=0.8))
    belly = None if face else [box(100, 26, CREAM).at(50, 72), _dots(72, color), _dots(50, lighter(trim, 0.4))]
    paint = canvas(100, 125, _zigzag(33, trim), belly, _zigzag(106, trim)).clipped(shell)
    gleam = oval(14, 26, WHITE).faded(0.5).rotated(28).at(32, 28)
    edge = path(100, 125, _SHELL, None, darker(color, 0.55), 4)
    return canvas(100, 125, shell, paint, gleam, edge, face and face.at(50, 68)).scaled(height / 125)

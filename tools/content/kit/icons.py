"""Drawn icons of money and rewards. Each is a square of `size`."""

from .art import canvas, diagonal, radial, stack, vertical
from .blocks import metal
from .colors import AMBER, BROWN, GOLD, NIGHT, TEAL, WHITE, darker, lighter
from .shapes import around, box, disc, glow, oval, path, polygon, rays, sparkle, star

__all__ = ["coin", "gem", "gold_star", "bolt", "arrow", "chest", "padlock", "heap"]


def coin(size=64):
    edge = darker(GOLD, 0.5)
    return canvas(
        100,
        100,
        disc(92, darker(GOLD, 0.3), edge, 3).moved(0, 3),
        disc(92, diagonal(lighter(GOLD, 0.7), GOLD, AMBER), edge, 3).moved(0, -3),
        disc(68, diagonal(AMBER, GOLD, lighter(GOLD, 0.3)), darker(GOLD, 0.22), 3).moved(0, -3),
        star(50, darker(GOLD, 0.28), darker(GOLD, 0.28), 4).moved(0, 1),
        star(50, vertical(WHITE, lighter(GOLD, 0.3)), lighter(GOLD, 0.6), 3).moved(0, -2),
        path(100, 100, "M14 38A38 38 0 0 1 38 11", None, WHITE, 3.5).faded(0.85),
    ).scaled(size / 100)


def gem(size=64, color=TEAL):
    outline = [(24, 14), (76, 14), (96, 40), (50, 92), (4, 40)]
    facets = [
        ([(24, 14), (4, 40), (30, 40)], lighter(color, 0.45)),
        ([(24, 14), (50, 14), (30, 40)], lighter(color, 0.75)),
        ([(50, 14), (30, 40), (70, 40)], lighter(color, 0.5)),
        ([(50, 14), (76, 14), (70, 40)], lighter(color, 0.25)),
        ([(76, 14), (96, 40), (70, 40)], color),
        ([(4, 40), (30, 40), (50, 92)], color),
        ([(30, 40), (70, 40), (50, 92)], vertical(lighter(color, 0.3), color)),
        ([(70, 40), (96, 40), (50, 92)], darker(color, 0.27)),
    ]
    return stack(
        polygon(100, 100, outline, color, darker(color, 0.6), 7),
        (polygon(100, 100, points, fill, lighter(color, 0.55), 0.8) for points, fill in facets),
        sparkle(32).at(29, 24),
    ).scaled(size / 100)


def gold_star(size=64, color=GOLD):
    tips, dips = around(5, 42), around(5, 22, start=36)
    shaded = [[(50, 50), (50 + a, 50 + b), (50 + c, 50 + d)] for (a, b), (c, d) in zip(tips, dips)]
    body = stack(
        star(100, darker(color, 0.55), darker(color, 0.55), 12, inner=0.54),
        star(92, vertical(lighter(color, 0.65), color, darker(color, 0.08)), color, 5, inner=0.53),
        (polygon(100, 100, points, darker(color, 0.22)).faded(0.5) for points in shaded),
    )
    return canvas(100, 100, body.moved(0, 3)).scaled(size / 100)


def bolt(size=64, color=GOLD):
    points = [(62, 5), (20, 56), (44, 57), (36, 95), (81, 40), (55, 39)]
    return polygon(100, 100, points, metal(color), darker(color, 0.55), 4).scaled(size / 100)


def arrow(size=64, color=GOLD, direction="up"):
    points = [(50, 7), (91, 52), (68, 52), (68, 92), (32, 92), (32, 52), (9, 52)]
    body = stack(
        polygon(100, 100, points, color, darker(color, 0.55), 10),
        polygon(100, 100, points, vertical(lighter(color, 0.5), color, darker(color, 0.15)), lighter(color, 0.5), 2),
    )
    return body.rotated({"up": 0, "right": 90, "down": 180, "left": 270}[direction]).scaled(size / 100)


def chest(size=96, color="#b5612a", opened=False):
    edge = darker(color, 0.65)
    wood = vertical(lighter(color, 0.2), darker(color, 0.25))

    def straps(height, y):
        return [box(11, height, metal(), 2, edge, 1.6).at(x, y) for x in (23, 77)]

    if opened:
        lid = [
            path(100, 100, "M15 54L9 22Q9 12 20 12H80Q91 12 91 22L85 54Z", metal(), edge, 2.5),
            path(100, 100, "M21 54L16 24Q16 19 22 19H78Q84 19 84 24L79 54Z", darker(color, 0.5)),
            glow(90, GOLD).at(50, 46),
            rays(96, WHITE, 10, 0.7).at(50, 48),
            [coin(22).at(x, y) for x, y in ((42, 39), (59, 40), (26, 49), (74, 49), (38, 50), (62, 50))],
            gem(22).at(50, 46),
        ]
    else:
        lid = [
            path(100, 100, "M9 54V42Q9 17 32 17H68Q91 17 91 42V54Z", wood, edge, 2.5),
            path(100, 100, "M12 36H88", None, edge, 1.2).faded(0.5),
            box(38, 6, vertical((WHITE, 0.5), (WHITE, 0.1)), 3).at(50, 24),
            straps(37, 35.5),
        ]
    base = [
        box(82, 38, wood, 6, edge, 2.5).at(50, 72),
        path(100, 100, "M12 74H88", None, edge, 1.2).faded(0.5),
        straps(37, 72),
        box(88, 10, metal(), 3, edge, 1.8).at(50, 56),
        box(19, 23, metal(), 5, edge, 1.8).at(50, 61),
        disc(6.5, edge).at(50, 59),
        box(3, 8, edge, 1).at(50, 64),
    ]
    return canvas(100, 100, oval(96, 14, radial((NIGHT, 0.5), (NIGHT, 0))).at(50, 91), lid, base).scaled(size / 100)


def padlock(size=64):
    shackle = "M31 48V32A19 19 0 0 1 69 32V48"
    return stack(
        path(100, 100, shackle, None, "#4a4666", 16),
        path(100, 100, shackle, None, "#dfe5f2", 10),
        box(72, 54, metal(), 12, darker(GOLD, 0.55), 3.5).at(50, 68),
        disc(16, BROWN).at(50, 63),
        box(7, 20, BROWN, 3).at(50, 73),
    ).scaled(size / 100)


def heap(item, size=96, rows=3):
    """A pyramid of copies of `item`, such as coins or gems."""
    side = 96 / (1 + (rows - 1) * 0.62)
    one = item.fitted(side)
    copies = [
        one.rotated((level * 37 + index * 53) % 40 - 20).moved(
            (index - level / 2) * side * 0.6, (level - (rows - 1) / 2) * side * 0.46
        )
        for level in range(rows)
        for index in range(level + 1)
    ]
    return canvas(100, 100, copies, sparkle(24).at(74, 30)).scaled(size / 100)

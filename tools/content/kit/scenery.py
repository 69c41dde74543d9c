"""Backgrounds: a sky with soft light, a landscape in layers, and a theme's motif at the sides."""

import math
import random

from .art import radial, stack, vertical
from .colors import GOLD, INDIGO, NIGHT, PARTY_COLORS, VIOLET, WHITE, blend, darker, lighter
from .shapes import around, box, disc, emoji, glow, oval, path, polygon, rays, sparkle

__all__ = ["scenery", "theme_scenery"]

_W, _H = 1280, 720


def _depth(sky, nearness):
    """The fill of a layer: the horizon's haze far away, the night close by."""
    color = blend(blend(sky[2], sky[1], 0.6), darker(sky[0], 0.25), nearness)
    return vertical(color, blend(color, sky[0], 0.45))


def _ground(points, fill):
    return polygon(_W, _H, [(-20, _H + 20), *points, (_W + 20, _H + 20)], fill)


def _wave(chance, level, height, length, fill):
    first, second = chance.uniform(0, 7), chance.uniform(0, 7)

    def y(x):
        return level + height * (math.sin(x / length + first) + 0.35 * math.sin(x / length * 2.3 + second))

    return _ground([(x, y(x)) for x in range(-20, _W + 30, 10)], fill)


def _hills(sky, chance):
    return [_wave(chance, 500 + 70 * i, 26, 150 + 30 * i, _depth(sky, 0.15 + 0.3 * i)) for i in range(3)]


def _dunes(sky, chance):
    def pyramid(x, size):
        top, base = (x, 560 - size), 560
        yield polygon(_W, _H, [top, (x - size * 1.2, base), (x + size * 1.2, base)], blend(sky[2], sky[1], 0.4))
        yield polygon(_W, _H, [top, (x + size * 0.3, base), (x + size * 1.2, base)], blend(sky[2], sky[1], 0.85))

    return [disc(190, lighter(sky[2], 0.5)).at(640, 470), pyramid(250, 220), pyramid(1040, 160), _hills(sky, chance)]


def _peaks(sky, chance):
    for layer in range(3):
        points = []
        for index, x in enumerate(range(-80, _W + 160, 80)):
            rise = (0.35 + abs(x - _W / 2) / 640) * chance.uniform(*((100, 190) if index % 2 else (10, 70)))
            points.append((x + chance.uniform(-22, 22), 530 + 85 * layer - rise))
        yield _ground(points, _depth(sky, 0.12 + 0.36 * layer))


def _forest(sky, chance):
    for layer in range(3):
        fill, level = _depth(sky, 0.15 + 0.36 * layer), 540 + 80 * layer
        data = ""
        for x in range(-20, _W + 60, 46 + 22 * layer):
            tall = (0.4 + abs(x - _W / 2) / 640) * chance.uniform(110, 180) * (1 + 0.3 * layer)
            for tier in range(3):
                top, half = level - tall * (1 - 0.25 * tier), tall * (0.15 + 0.06 * tier)
                data += f"M{x} {top:.0f}l{half:.0f} {tall * 0.52:.0f}h{-2 * half:.0f}Z"
        yield path(_W, _H, data + f"M-20 {level}H{_W + 20}V{_H}H-20Z", fill)


def _city(sky, chance):
    for layer in range(2):
        x = -20
        while x < _W:
            width = chance.randint(56, 104)
            tall = (0.5 + abs(x - _W / 2) / 800) * chance.uniform(210, 340) - 90 * layer
            yield box(width, tall, _depth(sky, 0.3 + 0.55 * layer), 3).at(x + width / 2, _H - tall / 2 + 3)
            places = [(a, b) for a in range(12, width - 14, 17) for b in range(16, int(tall), 24)]
            lit = "".join(f"M{x + a} {_H - tall + b:.0f}h7v11h-7Z" for a, b in places if chance.random() < 0.38)
            yield path(_W, _H, lit, GOLD).faded(0.3 + 0.35 * layer)
            x += width + chance.randint(0, 10)


def _clouds(sky, chance):
    for layer in range(3):
        color = blend(lighter(sky[2], 0.25), sky[1], 0.15 + 0.3 * layer)
        puff = vertical(lighter(color, 0.25), (color, 1, 0.45), color)
        for x in chance.sample(range(-40, _W + 80, 90), 16):
            yield disc(chance.uniform(150, 230), puff).at(x, 640 + 65 * layer - abs(x - _W / 2) * 0.16)


def _sea(sky, chance):
    yield disc(170, lighter(sky[2], 0.55)).at(640, 480)
    for i in range(5):
        water = vertical(blend(lighter(sky[1], 0.25), sky[0], i * 0.2), blend(sky[1], sky[0], 0.4 + i * 0.15))
        yield _wave(chance, 505 + 42 * i, 2 + 2.5 * i, 22 + 9 * i, water)
    yield glow(420, sky[2], 0.5).scaled(0.7, 0.55).at(640, 560)


def _beams(color, sources):
    for x, lean in sources:
        corners = [(x - 16, -10), (x + 16, -10), (x + lean + 130, _H), (x + lean - 130, _H)]
        yield polygon(_W, _H, corners, vertical((color, 0.26), (color, 0)))


def _reef(sky, chance):
    yield _beams(WHITE, [(x, (x - 500) * 0.5) for x in range(160, 1200, 190)])
    for _ in range(46):
        x, tall = chance.choice((chance.uniform(0, 380), chance.uniform(900, _W))), chance.uniform(50, 130)
        data = f"M{x:.0f} {_H}q-26 {-tall / 2:.0f} 0 {-tall:.0f}t0 {-tall:.0f}"
        yield path(_W, _H, data, None, blend("#1fb89a", sky[2], chance.uniform(0.2, 0.8)), chance.uniform(7, 14))
    yield [_wave(chance, 640 + 42 * i, 16, 120, blend(sky[1], sky[2], 0.55 + 0.4 * i)) for i in range(2)]
    for _ in range(36):
        bubble = disc(chance.uniform(8, 34), radial((WHITE, 0), (WHITE, 0.05), (WHITE, 0.4)))
        yield bubble.at(chance.uniform(0, _W), chance.uniform(0, _H))


def _space(sky, chance):
    for color in PARTY_COLORS[1:3] + PARTY_COLORS[5:]:
        yield glow(chance.uniform(500, 800), color, 0.25).at(chance.uniform(0, _W), chance.uniform(100, 500))
    planet = oval(2200, 900, vertical(blend(sky[2], sky[1]), (sky[0], 1, 0.2)), lighter(sky[2], 0.5), 3)
    yield glow(900, lighter(sky[2]), 0.7).scaled(2, 0.4).at(640, 600)
    yield planet.at(640, 1040)


def _stage(sky, chance):
    yield _beams(lighter(sky[2], 0.6), [(90, 420), (380, 160), (900, -160), (1190, -420)])
    yield oval(1700, 330, vertical(blend(sky[1], sky[0], 0.3), (sky[0], 1, 0.5)), sky[2], 3).at(640, 760)
    yield glow(700, sky[2], 0.55).scaled(1.4, 0.22).at(640, 660)
    for _ in range(60):
        scrap = box(12, 6, chance.choice(PARTY_COLORS), 1).rotated(chance.uniform(0, 180)).faded(0.55)
        yield scrap.at(chance.uniform(0, _W), chance.uniform(0, 560))


def _fair(sky, chance):
    iron, spokes = blend(sky[1], sky[2], 0.55), around(14, 170)
    frame = "".join(f"M190 190l{dx:.0f} {dy:.0f}" for dx, dy in spokes) + "M110 480L190 190L270 480"
    lamps = [stack(glow(46, GOLD, 0.8), disc(8, lighter(GOLD, 0.6))).moved(*place) for place in spokes]
    wheel = stack(path(380, 380, frame, None, iron, 4), disc(344, None, iron, 6), disc(220, None, iron, 3), lamps)
    yield wheel.at(1090, 350)
    yield _hills(sky, chance)
    for start in (-40, 640):
        yield path(_W, _H, f"M{start} 20q340 190 680 0", None, lighter(sky[1], 0.2), 2)
        for index in range(1, 14):
            t = index / 14
            flag = polygon(34, 80, [(0, 40), (34, 40), (17, 78)], PARTY_COLORS[index % 7]).rotated(29 - 58 * t)
            yield flag.faded(0.6).at(start + 680 * t, 20 + 380 * t * (1 - t))


_LANDSCAPES = {
    "hills": _hills, "dunes": _dunes, "peaks": _peaks, "forest": _forest, "city": _city, "clouds": _clouds,
    "sea": _sea, "reef": _reef, "space": _space, "stage": _stage, "fair": _fair, None: lambda sky, chance: (),
}  # fmt: skip

# x, y, size and degrees: in the lower corners, which the screens leave free.
_MOTIF_PLACES = ((100, 612, 160, -6), (1184, 620, 146, 8), (236, 664, 88, 10), (1054, 668, 84, -10))


def scenery(sky=(INDIGO, VIOLET, "#a548b8"), landscape=None, motif=(), seed=1):
    """A background of 1280 x 720, quiet in the middle. `sky` is three colours from the top down.

    `landscape` is hills, dunes, peaks, forest, city, clouds, sea, reef, space, stage, fair or None.
    """
    chance = random.Random(seed)
    light = lighter(sky[2] if landscape != "reef" else sky[0], 0.35)

    def scattered(count, make, lowest):
        return [make().at(chance.uniform(0, _W), chance.uniform(0, lowest)) for _ in range(count)]

    props = [
        emoji(glyph, size).rotated(angle).glowing(light, 14, 0.45).at(x, y)
        for glyph, (x, y, size, angle) in zip(motif, _MOTIF_PLACES)
    ]
    return stack(
        box(_W, _H, vertical(sky[0], (sky[1], 1, 0.45), (sky[2], 1, 0.82))),
        rays(1700, light, 20, 0.2).at(640, 470),
        glow(900, light, 0.35).at(640, 470),
        scattered(90, lambda: disc(chance.uniform(1.5, 3.5)).faded(chance.uniform(0.2, 0.8)), 460),
        scattered(9, lambda: sparkle(chance.uniform(14, 30), light).faded(0.8), 420),
        _LANDSCAPES[landscape](sky, chance),
        scattered(16, lambda: disc(chance.uniform(24, 90), radial((light, 0.1), (light, 0.13, 0.85), (light, 0))), _H),
        box(_W, _H, radial((NIGHT, 0, 0.5), (NIGHT, 0.5), radius=0.78)),
        props,
    )


def theme_scenery(theme, motif=True):
    return scenery(theme.sky, theme.landscape, theme.motif[1:] if motif else (), theme.id)

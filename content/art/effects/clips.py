"""The clips that several screens share."""

from kit import *

CONFETTI = [box(22, 12, color, 3) for color in PARTY_COLORS]


def spinner(seconds=0.9, dots=10):
    """A ring of dots with a light running round it."""

    def brightness(age):
        level = 1 - (age % dots) / dots
        return {"scale": 0.5 + 0.5 * level, "alpha": 0.2 + 0.8 * level}

    dot = disc(20, vertical(lighter(GOLD, 0.6), AMBER), darker(GOLD, 0.5), 1.5).padded(1)
    return [
        bone(dot, [key(seconds * step / dots, x=x, y=y, **brightness(step - index)) for step in range(dots + 1)])
        for index, (x, y) in enumerate(around(dots, 36))
    ]


clip("movie_clips/jiazai", spinner())

clip(
    "movie_clips/click",
    bone(glow(150, lighter(GOLD, 0.5)), key(0, scale=0.4), key(0.1, scale=1), key(0.3, alpha=0)),
    ripple(170, WHITE, 0.4),
    burst([gold_star(30), sparkle(34, GOLD)], count=10, radius=84, seconds=0.44),
)

clip(
    "movie_clips/bingostar_1",
    bone(
        sparkle(200, GOLD),
        key(0, scale=0, angle=-30),
        key(0.25, smooth, scale=1, angle=0),
        key(0.5, smooth, scale=0, angle=30),
    ),
)


def go_bingo(seconds=2):
    """Five balls drop in to spell the word, and hop away."""
    balls = []
    for index, (letter, color) in enumerate(COLUMN_COLORS.items()):
        start = 0.15 + 0.07 * index
        drop = [key(start, x=(index - 2) * 168, y=-480, angle=-50), key(start + 0.55, bounce, y=76, angle=0)]
        takeoff = seconds - 0.55 + 0.05 * index
        leave = [key(takeoff), key(takeoff + 0.35, ease_in, y=-60, scale=0.3, alpha=0)]
        balls.append(bone(ball(164, color, letter), drop, leave))
    confetti = burst(CONFETTI + [gold_star(44)], count=32, radius=560, seconds=1.3, fall=140)
    return [delayed(0.5, confetti), balls, delayed(0, pop(lettering("GO!", 170, rim=WHITE), seconds), y=-108)]


clip("movie_clips/gobingo", go_bingo())

ROUND_OVER = stack(ribbon(900, 170, PURPLE), lettering("ROUND OVER", 92, rim=WHITE).moved(0, -14))
clip(
    "movie_clips/roundover",
    delayed(0.3, burst([gold_star(56), sparkle(60, GOLD)], count=18, radius=520, seconds=1.2, fall=80)),
    banner(ROUND_OVER, 2.8, 1100),
    delayed(0.7, twinkle(760, 130, count=8, seconds=1.6, art=sparkle(64, GOLD))),
)


def rocket():
    """Drawn upright with its nozzle at the centre, then laid over by the 70 degrees that the game turns it back."""
    edge = darker(RED, 0.6)
    fins = "M90 68Q66 86 68 118L92 102ZM130 68Q154 86 152 118L128 102Z"
    hull = "M110 8C136 32 140 70 130 104H90C80 70 84 32 110 8Z"
    return canvas(
        220, 220,
        path(220, 220, fins, vertical(RED, darker(RED, 0.3)), edge, 3),
        box(32, 14, metal(), 3, edge, 2).at(110, 107),
        path(220, 220, hull, horizontal(SILVER, WHITE, darker(SILVER, 0.2)), edge, 3),
        path(220, 220, "M110 8Q123 20 129 37Q110 43 91 37Q97 20 110 8Z", horizontal(lighter(RED, 0.3), RED), edge, 3),
        disc(26, radial(lighter(BLUE, 0.7), BLUE, x=0.35, y=0.3), AMBER, 4).at(110, 65),
    ).rotated(70)  # fmt: skip


def flame():
    tongue = "M60 62Q76 76 60 116Q44 76 60 62Z"
    return canvas(120, 120, path(120, 120, tongue, vertical(WHITE, GOLD, ORANGE), ORANGE, 3)).rotated(70)


clip(
    "movie_clips/huojian",
    still(rocket()),
    fly=[bone(flame(), key(0, scale=0.8), key(0.07, scale=1.15), key(0.14, scale=0.8)), still(rocket(), 0.14)],
)


def curtain(emblem, color):
    """Shut at 0.83 s, when the game changes the scene behind it. It is shown at 4/3 of this size."""
    crease = darker(color, 0.45)
    folds = horizontal(*[crease, color, lighter(color, 0.15), darker(color, 0.15)] * 6, crease)
    half = stack(box(500, 16, folds), box(12, 16, horizontal(AMBER, lighter(GOLD, 0.5), AMBER)).at(494, 8))
    halves = [
        bone(art, key(0, x=side * 750, scale_y=48), key(0.6, smooth, x=side * 248), key(1.1),
             key(1.7, smooth, x=side * 750, art=None))
        for side, art in ((-1, half), (1, half.mirrored()))
    ]  # fmt: skip
    return [halves, delayed(0.4, spin(rays(520, GOLD), 0.9, 40, fade=0.2), pop(emblem, 0.9))]


clip(
    "movie_clips/0_minigame_1",
    curtain(lettering("BONUS\nGAME", 110, rim=WHITE, arc=8), RED),
    over=curtain(gold_star(240), VIOLET),
)

"""Flashes, rays and sparks: the loose images and particle files of the effects."""

from kit import *

FLARE = stack(rays(280, GOLD, 12, 0.75), rays(200, GOLD, 7, 0.4).rotated(17), glow(170, GOLD, 0.5))
# Sparks carry their own gold and are not additive: added light turns pink on violet and vanishes on a cream card.
SPARK = stack(glow(64, GOLD, 0.75), sparkle(44, GOLD))
EMBER = glow(64)

picture("particles/bonus_light.png", FLARE)
picture("particles/bonus_frame.png", box(158, 158, None, 20, lighter(GOLD, 0.6), 6).padded(24).glowing(AMBER, 8, 2.4))
picture("particles/lights.png", stack(rays(256, GOLD, 16, 0.7), glow(180, AMBER, 0.4)))
picture("particles_slot/big_win_lights.png", stack(rays(760, GOLD, 18, 0.7), glow(520, AMBER, 0.6)))
picture(
    "particles/sweep_light.png",
    canvas(192, 256, oval(52, 250, radial((WHITE, 0.8), (WHITE, 0.35, 0.45), (WHITE, 0))).rotated(20)),
)

# The ribbon of a pay line is this piece's middle column, tinted.
piece(
    "slots_ingame_lines00",
    box(8, 16, vertical(("#202020", 0), ("#303030", 0.8, 0.16), ("#d8d8d8", 1, 0.28), (WHITE, 1, 0.5),
                        ("#d8d8d8", 1, 0.72), ("#303030", 0.8, 0.84), ("#202020", 0))),
)  # fmt: skip

GOLDEN = {"end_color": GOLD, "additive": False}


def spray(path, speed, count):
    particles(path, SPARK, count=count, life=(0.4, 0.1), size=(56, 18), end_size=14, speed=(speed, speed / 3),
              end_spin=(0, 180), end_alpha=0.2, **GOLDEN)  # fmt: skip


def trail(path, life, size, count):
    particles(path, SPARK, count=count, life=(life, life / 3), size=(size, size / 3), end_size=4, speed=(50, 50),
              box=(5, 5), spin=(0, 45), **GOLDEN)  # fmt: skip


spray("particles/bonus", 320, 36)
spray("particles/bonus_bg", 460, 60)
spray("particles_slot/scatter", 300, 70)
trail("particles/fly_arrow", 0.25, 76, 70)
trail("particles/line", 0.35, 68, 60)
trail("particles/outline", 0.3, 62, 60)
trail("particles_slot/bonus_free_star", 0.6, 72, 60)
trail("particles_slot/line_frame", 0.55, 44, 50)
trail("particles_slot/midline", 0.3, 56, 40)

particles("particles/lobby", SPARK, count=24, life=(1.6, 0.4), size=(24, 8), end_size=(64, 16), speed=(110, 40),
          box=(50, 50), end_spin=(0, 120), **GOLDEN)  # fmt: skip
particles("particles/rocket", EMBER, count=120, life=(0.5, 0.15), size=(54, 14), end_size=12, angle=(270, 12),
          speed=(240, 70), box=(6, 4), color=lighter(GOLD, 0.3), end_color=RED, additive=False)  # fmt: skip

"""The titles and fountains of the slot machines' big wins."""

from kit import *


def title(words, size, color):
    return lettering(words, size, color, rim=WHITE, arc=10)


picture("particles_slot/big_win.png", title("BIG WIN", 160, RED))
picture("particles_slot/jackpot_win.png", title("JACKPOT", 150, PINK))
picture("particles_slot/free_spin.png", title("FREE SPINS", 116, TEAL))
picture("particles_slot/bonus_game.png", title("BONUS GAME", 106, GOLD))


def fountain(path, art, count, size, angle, speed, **more):
    particles(path, art, count=count, life=(2.4, 0.2), size=(size, size / 4), angle=angle, speed=(speed, speed / 5),
              gravity=(0, -900), spin=(0, 180), end_spin=(0, 360), **more)  # fmt: skip


def coins(path, angle, speed, count=20):
    """The game shows the turning coins in place of this picture."""
    fountain(path, coin(32), count, 60, angle, speed, end_alpha=1, additive=False)


def stars(path, angle, speed, color):
    fountain(path, sparkle(64), 90, 52, angle, speed, color=color, end_color=GOLD, end_alpha=0.7, additive=False)


stars("particles/star", (90, 40), 900, WHITE)
coins("particles_slot/coinfirework", (90, 32), 950, count=28)
for side, angle in (("left", 76), ("right", 104)):
    stars(f"particles_slot/megawin_star_{side}", (angle, 14), 980, lighter(PINK, 0.4))
    stars(f"particles_slot/superwin_star_{side}", (angle, 14), 860, lighter(TEAL, 0.4))
    coins(f"particles_slot/megawin_coinfire_{side}", (angle, 9), 960, count=26)
coins("particles_slot/superwin_coinfire_left", (76, 9), 840)
coins("particles_slot/superwin_coinfir_right", (104, 9), 840)

MEGA = lettering("MEGA\nWIN", 170, [PINK, GOLD], rim=WHITE, arc=8)
clip("movie_clips_slot/magebigwin_1", twinkle(900, 540, count=18, art=sparkle(110, GOLD)))
# A turn by one ray is a seamless loop.
clip("movie_clips_slot/magebigwin_2", spin(rays(480, PINK, 12), 0.9, 30), pulse(glow(360, GOLD, 0.6), 0.9, 1.2))
clip(
    "movie_clips_slot/magebigwin_3",
    bone(MEGA, key(0, scale=3, alpha=0), key(0.28, ease_in, scale=1, alpha=1)),
    hold=pulse(MEGA, 0.8, 1.08),
)

SUPER = lettering("SUPER\nWIN", 150, [TEAL, GOLD], rim=WHITE, arc=8)
SUPER_RAYS = rays(400, TEAL, 14).padded(2)
SUPER_SHOW = 10  # The title is played once, and must outlast the longest celebration.
clip(
    "movie_clips_slot/superbigwin",
    bone(SUPER_RAYS, key(0, scale=0), key(0.3, scale=2.2, angle=9), key(SUPER_SHOW, angle=30 * SUPER_SHOW)),
    ripple(900, TEAL),
    bone(
        SUPER,
        key(0, scale=0, angle=-20),
        key(0.4, overshoot, scale=1, angle=0),
        [key(step / 2, smooth, scale=1 if step % 2 else 1.07) for step in range(2, 2 * SUPER_SHOW + 1)],
    ),
    hold=pulse(SUPER, 1, 1.07),
    leave=[
        bone(SUPER_RAYS, key(0, scale=2.2), key(0.2, alpha=0)),
        bone(SUPER, key(0), key(0.28, ease_in, scale=2.2, alpha=0)),
    ],
)

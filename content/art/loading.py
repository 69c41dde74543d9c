"""The two loading screens: the logo with its entrance, and their backgrounds."""

from kit import *

LOGO_SIZE = (800, 380)
WORDS_Y = -52
BALL_SIZE = 116

words = lettering("Lottaroo", 164, GOLD, outline=darker(VIOLET, 0.45), rim=WHITE, arc=14)
balls = [ball(BALL_SIZE, color, letter) for letter, color in COLUMN_COLORS.items()]
ball_places = [((index - 2) * 120, 92 + 5 * (index - 2) ** 2) for index in range(len(balls))]

piece("loading_logo", canvas(*LOGO_SIZE, [art.moved(*place) for art, place in zip(balls, ball_places)], words.moved(0, WORDS_Y)))
piece("loading_ball", ball(200, PURPLE, "7"))
piece("loading_rays", rays(512, lighter(GOLD, 0.35), count=12))
backdrop("loading_bg", scenery(landscape="fair", seed=7))
backdrop("loading_bg_plain", scenery(seed=3))


# The game keeps the resting logo picture hidden and shows the logo through this clip alone. It rests for longer than a
# start-up takes, then fades, and the twinkle follows once.
LOGO_REST = 60
LOGO_FADE = 0.4


def resting(*keys):
    return [*keys, key(LOGO_REST), key(LOGO_REST + LOGO_FADE, alpha=0)]


def dropping_ball(art, x, y, start):
    return bone(art, resting(key(start, x=x, y=y - 520, angle=-60), key(start + 0.55, bounce, y=y, angle=0)))


# The light bursts out behind the logo two thirds of a second in: that is when the words land.
clip(
    "movie_clips/loading",
    [dropping_ball(art, *place, 0.07 * index) for index, (art, place) in enumerate(zip(balls, ball_places))],
    bone(words, resting(key(0.4, y=WORDS_Y, scale=0, alpha=0), key(0.8, overshoot, scale=1, alpha=1), key(1.6))),
    delayed(0.66, ripple(700, GOLD), y=WORDS_Y),
    delayed(1.0, shine(words, steps=6), y=WORDS_Y),
)
clip("movie_clips/xingxing", twinkle(700, 260, count=9, seconds=1.8, art=sparkle(64)))

particles("particles/loading", gold_star(40), count=45, life=(0.9, 0.2), size=(30, 12), end_size=10, angle=(62, 16),
          speed=(620, 120), gravity=(0, -800), spin=(0, 180), end_spin=(360, 180), end_alpha=0.3, duration=0.9, additive=False)  # fmt: skip

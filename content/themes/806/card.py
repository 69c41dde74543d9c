"""The classic card, and the marquee that makes the first one the jackpot card."""

from art._cards import declare_card
from kit import *

declare_card(THEMES[806])

window = box(396, 303, WHITE, 12)
piece(
    "theme806_marquee",
    stack(
        box(416, 323, vertical(VIOLET, NIGHT), 16, GOLD, 4),
        canvas(416, 323, rays(520, PINK, 22, 0.55).at(None, 100), glow(260, GOLD, 0.5).at(None, 90)).clipped(window),
        bulbs(400, 307, 40, 8),
        emoji("👑", 78).shadowed(2, 2).at(None, 56),
        lettering("JACKPOT", 70, GOLD, rim=WHITE).at(None, 130),
        text("Daub all five numbers above!", 22, CREAM).at(None, 194),
    ),
)

clip(
    "theme806/movie_clips/jackpot2",
    spin(rays(520, GOLD), 2.6, 120, fade=0.3),
    delayed(0.2, burst([gem(48), coin(44), gold_star(40)], count=22, radius=300, seconds=1.4, fall=140)),
    delayed(0.3, stamp(emoji("👑", 120), 2.3, -10), y=-96),
    stamp(lettering("JACKPOT!", 80, GOLD, rim=WHITE), 2.6, -6),
)
clip(
    "theme806/movie_clips/jackpot",
    [
        delayed(0.35 * index, ripple(220, color, 0.6), burst(sparkle(40, color), count=14, radius=120, fall=30, seed=index), x=x, y=y)
        for index, (color, x, y) in enumerate(((PINK, -120, -90), (TEAL, 130, -60), (GOLD, -100, 150), (PURPLE, 110, 190), (ORANGE, 0, -110)))
    ],
)

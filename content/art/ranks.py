"""The leaderboards."""

from kit import *


def step(place, height, color):
    block = box(76, height, vertical(lighter(color, 0.3), darker(color, 0.15)), 8, darker(color, 0.4), 2)
    return stack(block, lettering(str(place), 28, WHITE, darker(color, 0.6)))


steps = [step(2, 52, SILVER).at(54, 160), step(3, 42, BRONZE).at(206, 165), step(1, 68, GOLD).at(130, 152)]
glints = [sparkle(size, AMBER).at(x, y) for x, y, size in ((52, 80, 34), (208, 62, 28), (214, 112, 18))]
piece("rank_podium", canvas(260, 190, rays(190, GOLD).at(130, 90), steps, emoji("🏆", 96).at(130, 74), glints))

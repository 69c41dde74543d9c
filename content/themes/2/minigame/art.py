"""Prize Wheel. The script writes the server's rates on the segments."""

from art._mini_game import essentials
from kit import *

SEGMENTS = 12


def wheel(size):
    middle = size / 2
    edges = [(middle + dx, middle + dy) for dx, dy in around(SEGMENTS, middle - 2, -180 / SEGMENTS)]
    wedges = []
    for index, ((x1, y1), (x2, y2)) in enumerate(zip(edges, edges[1:] + edges[:1])):
        outline = f"M{middle} {middle}L{x1:.1f} {y1:.1f}A{middle - 2} {middle - 2} 0 0 1 {x2:.1f} {y2:.1f}Z"
        wedges.append(path(size, size, outline, (BLUE, RED, PURPLE, GREEN, ORANGE, TEAL)[index % 6], CREAM, 3))
    return canvas(size, size, wedges, disc(size, radial((WHITE, 0.45, 0), (WHITE, 0, 0.55), (NIGHT, 0.35, 1))))


def rim(size):
    return canvas(size, size, disc(size - 4, "none", metal(), 32), disc(size - 16, "none", darker(RED, 0.3), 20),
                  bulbs(size - 36, pitch=48, size=13), medallion(130, VIOLET, gold_star(72)))


essentials(2, "Prize Wheel", THEMES[1002], heap(coin(96), 120, 3), stack(rim(550), wheel(496), rim(550)).scaled(0.35),
           emoji("💰", 116))
backdrop("mini2_backdrop", scenery(THEMES[1002].sky, "stage", seed=2))
piece("mini2_wheel", wheel(500))
piece("mini2_rim", rim(550))
piece("mini2_pointer", stack(path(64, 84, "M32 79L9 36A25 25 0 1 1 55 36Z", vertical(lighter(RED, 0.3), RED), WHITE, 4),
                             disc(18, metal()).at(32, 27)))

"""What the scratch card and the tournament's pages both show."""

from kit import *


def foil(width, height):
    gleams = canvas(width, height, [box(line, 2 * height, WHITE).rotated(35).moved(x, 0).faded(0.4) for x, line in ((-18, 14), (2, 5))])
    face = box(width - 1, height - 1, diagonal(WHITE, SILVER, lighter(SILVER, 0.5), SILVER), 8, darker(SILVER, 0.25), 2)
    return canvas(width, height, face, gleams.clipped(box(width - 4, height - 4, WHITE, 8)))


def ticket(width, height):
    paper = box(width - 6, height - 6, vertical(CREAM, lighter(GOLD, 0.35)), 12, AMBER, 3)
    return canvas(width, height, paper, box(width - 18, height - 18, None, 8, lighter(ORANGE, 0.4), 2))

"""What the four mini games have in common. Each module under themes/<id>/minigame/ calls it for its own package."""

from kit import *


def essentials(game, name, theme, *emblems):
    """The title, the picture in the start box and the burst of a win."""
    folder = f"theme{game:02d}_minigame"
    piece(f"mini{game}_title", canvas(480, 96, lettering(name, 56, GOLD, rim=WHITE).fitted(470, 92)))
    spread = [art.moved((index - (len(emblems) - 1) / 2) * 170, 0) for index, art in enumerate(emblems)]
    ground = box(620, 220, vertical(*theme.sky), 22)
    poster = stack(ground, rays(700, GOLD, 18, 0.45), spread, sparkle(34).at(60, 44), sparkle(26).at(566, 170))
    picture(f"{folder}/welcome.png", stack(poster.clipped(ground), box(620, 220, "none", 22, metal(), 5)))
    clip(f"{folder}/mini{game}_burst", ripple(260), burst([coin(40), sparkle(36), gold_star(36)], count=14, radius=170, fall=50))


def card_styles(game, width, height, color, emblem):
    inset = box(width - 26, height - 26, "none", 12, lighter(color, 0.5), 3).faded(0.7)
    back = stack(tile(width, height, color, radius=20), inset, glow(120, WHITE, 0.35), emblem)
    bitmap_style(f"bs_mini{game}_card_back", back)
    bitmap_style(f"bs_mini{game}_card_front", panel(width, height, radius=20, line=5), auto=False)


def table(game, width, height, color):
    felt = box(width - 44, height - 44, radial(color, darker(color, 0.55), radius=0.75), 22)
    piece(f"mini{game}_table", stack(panel(width, height, darker(color, 0.6), radius=36), felt, bulbs(width - 34, height - 34, 44, 9)))

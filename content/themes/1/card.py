"""The classic card."""

from art._cards import cell_tile, declare_card
from kit import *

declare_card(THEMES[1])

# The cells of a stage's card pick one of these.
for number, color in enumerate((BLUE, RED, GREEN, ORANGE), 3):
    piece(f"theme01_bg{number:02d}", cell_tile(color))

"""Find Pairs."""

from art._mini_game import card_styles, essentials, table
from kit import *

essentials(3, "Find Pairs", THEMES[1003], tile(120, 140, CREAM, emoji("🐲", 84)).rotated(-10), emoji("🔮", 140),
           tile(120, 140, CREAM, emoji("🐲", 84)).rotated(10))
backdrop("mini3_backdrop", scenery(THEMES[1003].sky, "peaks", seed=3))
table(3, 780, 568, VIOLET)
card_styles(3, 166, 162, BLUE, emoji("🔮", 80))

for rate, glyph in enumerate(("🍄", "🦉", "🏰", "🦄", "💎", "🐲"), 1):
    piece(f"mini3_face{rate}", emoji(glyph, 100))

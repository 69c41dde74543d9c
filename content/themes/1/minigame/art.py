"""Lucky Cards. It is played in front of the room's own background."""

from art._mini_game import card_styles, essentials, table
from kit import *

essentials(1, "Lucky Cards", THEMES[501], tile(120, 150, RED, emoji("🍀", 70)).rotated(-10), emoji("💰", 150),
           tile(120, 150, RED, emoji("🃏", 80)).rotated(10))
table(1, 900, 568, darker(GREEN, 0.2))
card_styles(1, 150, 162, RED, emoji("🍀", 76))

piece("mini1_prize_small", coin(84))
piece("mini1_prize_medium", heap(coin(96), 104, 3))
piece("mini1_prize_large", emoji("💰", 100))
piece("mini1_joker", emoji("🃏", 100))

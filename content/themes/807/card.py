"""The puzzle card: leafy tiles over dark hollows, and the tiles of its word."""

from art._cards import card_header, card_pits, declare_card
from kit import *

THEME = THEMES[807]
MOSS = "#8fc79a"

declare_card(THEME, card_header(), card_pits("#14463f"))
piece("theme807_icon06", stack(card(78, 76, "#eaf8e2", MOSS, 12), emoji("🍃", 17).faded(0.8).at(64, 62)).padded(1))
piece("theme807_tile", card(64, 58, "#a9c4b4", "#4d7566", 14))
piece("theme807_tile_lit", stack(button(68, 62, GOLD, 15), sparkle(22).at(58, 10)))

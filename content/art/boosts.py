"""Boosts and power-ups: their icons, the gauge of the round, the shop and the upgrade screen."""
from kit import *

for name, color, face in [
    ("free_daub", PINK, stack(disc(62, WHITE), symbol("check", 46, PINK))),
    ("instant_bingo", RED, stack(gold_star(74), lettering("B", 34, WHITE).moved(0, 3))),
    ("coin_cache", VIOLET, emoji("💰", 68)),
    ("gem_finder", INDIGO, gem(64)),
    ("chest_hunter", TEAL, chest(68)),
    ("lucky_seven", GREEN, lettering("7", 70, GOLD)),
]:
    piece(f"prop_{name}", tile(96, 96, color, face))

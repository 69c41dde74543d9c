"""What the caller says."""

from kit import *
from sounds._phrases import TADA

LETTERS = ("Bee", "Eye", "En", "Jee", "Oh")

for number in range(1, 76):
    sound(str(number), speech(f"{LETTERS[(number - 1) // 15]}, {number}."), volume=1.3)

for place, word in enumerate(("First", "Second", "Third"), 1):
    sound(f"SFX_PLACE{place}", mix(TADA.softer(0.5), speech(f"{word} place!").after(0.45)))

for left in (1, 2, 3, 4, 5, 10, 15, 20):
    sound(f"SFX_ONLY_{left}_BINGO", speech("Last bingo!" if left == 1 else f"{left} bingos left."))

"""Phrases that several sounds share."""

from kit import *

RISE = notes("marimba", "C5 E5 G5 C6", 0.07, 0.35)
GLITTER = notes("bell", "C7 G6 E7 A6 D7 G7", 0.05, 0.35).softer(0.4)
COINS = notes("bell", "E7 B6 G7 D7 E7 A6 G7", 0.06, 0.16).softer(0.7)
TADA = mix(notes("brass", "G4+B4+D5", length=0.12), notes("brass", "C5+E5+G5", length=0.7).after(0.14)).softer(0.6)
FANFARE = mix(
    notes("brass", "G4 C5 E5 G5 . E5", 0.1, 0.16),
    notes("brass", "C4+E5+G5+C6", length=0.9).after(0.62).softer(0.55),
    notes("bell", "C6 E6 G6 C7", 0.06, 0.7).after(0.62).softer(0.3),
)


def ticks(count, gap, slowing=1):
    """A ratchet whose gaps grow by the factor `slowing`."""
    starts = (sum(gap * slowing**n for n in range(index)) for index in range(count))
    return mix(*(notes("wood", "A5", length=0.05).after(start) for start in starts))

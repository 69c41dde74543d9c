"""The treasure card: tiles of sand, with a pit under each."""

from art._cards import card_footer, card_header, card_pits, declare_card, free_centre
from kit import *

THEME = THEMES[803]
DUNE, GRAIN = "#fbe3a6", "#d9a95c"

declare_card(THEME, card_header(), card_pits("#7a4a22"), free_centre(THEME), card_footer(THEME))

ripples = [path(78, 76, f"M{x} {y}q6 -5 12 0t12 0", None, GRAIN, 2).faded(0.6) for x, y in ((8, 12), (44, 65))]
grains = [disc(3, GRAIN).at(x, y) for x, y in ((64, 10), (69, 17), (11, 62), (18, 66))]
piece("theme803_icon06", stack(card(78, 76, DUNE, GRAIN, 12), ripples, grains).padded(1))

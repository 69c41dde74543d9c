"""The duel's card. Its cells bring their own faces."""

from art._cards import card_footer, card_header, cell_tile, declare_card, free_centre
from kit import *

THEME = THEMES[502]

declare_card(THEME, card_header(), free_centre(THEME), card_footer(THEME))
piece("theme502_icon06", cell_tile(THEME.color).padded(1))

"""The card of three rows and three columns."""

from art._cards import card_footer, card_header, card_tiles, declare_card
from kit import *

THEME = THEMES[802]
declare_card(THEME, card_header("BIG"), card_tiles("BIG"), card_footer(THEME))

"""The classic card."""

from art._cards import declare_card
from kit import *

declare_card(THEMES[10])

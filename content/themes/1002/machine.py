"""Desert Gold: a wild on the middle reel spreads over all of it."""

from art._slot_theme import high, machine, rank, reel_icons
from kit import *

THEME = THEMES[1002]
LOW = [rank("J", TEAL), rank("Q", GREEN), rank("K", ORANGE), rank("A", RED), rank("10", BLUE)]
HIGH = [high("🦂", SAND), high("🌴", ORANGE), high("🐍", VIOLET), high("🏺", TEAL), high("🐫", BLUE)]

reel_icons(THEME, LOW + HIGH, wild="🧞", scatter="🌙", bonus="🎡")
machine(THEME)

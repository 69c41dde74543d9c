"""Fruit Fiesta: the classic fruit machine."""

from art._slot_theme import high, low, machine, reel_icons
from kit import *

THEME = THEMES[1001]
LOW = [low(glyph) for glyph in ("🍋", "🍊", "🍇", "🍏", "🍉")]
HIGH = [high("🍓", GREEN), high("🍍", BLUE), high("🍹", PINK), high("🔔", VIOLET), high("🍒", GOLD)]

reel_icons(THEME, LOW + HIGH, wild="🌶️", scatter="🌞", bonus="🎰")
machine(THEME)

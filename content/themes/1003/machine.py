"""Dragon Peak: all 99 lines, always."""

from art._slot_theme import high, low, machine, reel_icons
from kit import *

THEME = THEMES[1003]
LOW = [low(glyph) for glyph in ("📜", "🧪", "🛡️", "🗡️", "🗝️")]
HIGH = [high("🦉", GREEN), high("🏰", TEAL), high("🧙", ORANGE), high("🦄", PINK), high("👑", VIOLET)]

reel_icons(THEME, LOW + HIGH, wild="🐲", scatter="🌋", bonus="🔮")
machine(THEME, ornaments=("✨", "🔥", "⭐", "🔥", "✨"))

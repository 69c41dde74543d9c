"""The themes: each has a name, a hue and a motif, from which its background, emblem, title and music are made."""

from dataclasses import dataclass

from .colors import BLUE, GOLD, GREEN, INDIGO, ORANGE, PINK, PURPLE, RED, TEAL, VIOLET

__all__ = ["Theme", "THEMES", "BINGO_THEMES", "SLOT_THEMES"]


@dataclass(frozen=True)
class Theme:
    id: int
    name: str
    color: str  # Frames, ribbons and cards.
    sky: tuple  # The background from top to horizon.
    landscape: str  # One of the scenery module's.
    motif: tuple  # Emoji; the first is the emblem.

    @property
    def folder(self):
        return f"theme{self.id:02d}"


_ALL = (
    Theme(1, "Lucky Carnival", PURPLE, (INDIGO, VIOLET, "#d9589f"), "fair", ("🎪", "🎈", "🎠", "🍭", "🍿")),
    Theme(10, "Safari Sunset", ORANGE, ("#2a1048", "#a8385a", "#ffc25e"), "hills", ("🦁", "🦒", "🐘", "🦓", "🌴")),
    Theme(501, "Scratch Fever", PINK, ("#2a0c3f", "#8a1f74", "#f56a8e"), "stage", ("🍀", "🎫", "💰", "🎁", "⭐")),
    Theme(502, "Bingo Duel", RED, ("#1c0b33", "#701a48", "#f0693c"), "peaks", ("⚔️", "🛡️", "🏆", "🏰", "👑")),
    Theme(801, "Mega Galaxy", BLUE, ("#070a30", "#1f2a8c", "#6a48d8"), "space", ("🚀", "🪐", "🛸", "🌟", "🌍")),
    Theme(802, "Candy Nine", PINK, ("#3a1466", "#a23aa8", "#ff9db4"), "clouds", ("🧁", "🍬", "🍩", "🍭", "🍦")),
    Theme(803, "Treasure Cove", ORANGE, ("#0d2258", "#1583b8", "#7fe6d4"), "sea", ("🦜", "🏴‍☠️", "💰", "🏝️", "⚓")),
    Theme(804, "Easter Garden", GREEN, ("#143a78", "#2f8fc0", "#b6ecb0"), "hills", ("🐰", "🐣", "🌷", "🌼", "🦋")),
    Theme(805, "Saving Fish", TEAL, ("#17a5c4", "#0e5c9e", "#0a2058"), "reef", ("🐠", "🐙", "🐚", "🦀", "🐬")),
    Theme(806, "Jackpot City", GOLD, ("#140a30", "#4a1670", "#e8703a"), "city", ("👑", "💰", "💎", "🎲", "🔔")),
    Theme(807, "Puzzle Forest", GREEN, ("#081c33", "#11565e", "#5cc48e"), "forest", ("🧩", "🦉", "🍄", "🦊", "🌙")),
    Theme(1001, "Fruit Fiesta", RED, ("#33093f", "#9c1f5c", "#ff9448"), "hills", ("🍒", "🍋", "🍉", "🍇", "🍊")),
    Theme(1002, "Desert Gold", ORANGE, ("#1d1048", "#8a3560", "#ffb347"), "dunes", ("🐫", "🏺", "🐍", "🌴", "🦂")),
    Theme(1003, "Dragon Peak", BLUE, ("#090f38", "#23408f", "#58c4e0"), "peaks", ("🐲", "🔮", "🗡️", "🏰", "🦄")),
)

THEMES = {theme.id: theme for theme in _ALL}
BINGO_THEMES = [theme for theme in _ALL if theme.id < 1000]
SLOT_THEMES = [theme for theme in _ALL if theme.id > 1000]

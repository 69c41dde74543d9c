"""The pictures in the message boxes."""

from kit import *

piece("box_warning", medallion(140, ORANGE, emoji("🔌", 80)))
piece("box_tools", medallion(170, BLUE, emoji("🛠", 96)))
piece("box_gems", heap(gem(96), 180, 3))
piece("box_coins", heap(coin(96), 180, 3))

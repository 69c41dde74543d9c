"""What drops on bingo cards: the picnic items of the gathering exchange, and the parts of the gold-washing machines."""
from kit import *

ITEMS = dict(strawberry="🍓", honey="🍯", cheese="🧀", croissant="🥐", grapes="🍇", cake="🍰")
PARTS = dict(gear="⚙️", bolt="🔩", battery="🔋", chain="⛓️", oil="🛢️", magnet="🧲")

for name, glyph in ITEMS.items():
    piece(f"gather_{name}", medallion(96, GREEN, emoji(glyph, 56)))
for name, glyph in PARTS.items():
    piece(f"part_{name}", tile(96, 96, AMBER, emoji(glyph, 60)))

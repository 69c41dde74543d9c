"""Bitmap fonts."""

from kit import *

ASCII = [chr(code) for code in range(32, 127)]
AMOUNTS = "0123456789 ,.+-:/%$xXKMB"

bitmap_font("fonts/myriad_pro_30", ASCII, 30, lambda c, size: lettering(c, size, WHITE, INDIGO), spacing=2)
bitmap_font("fonts/gold_num", AMOUNTS, 72, lettering, spacing=6)
bitmap_font("fonts/blue", AMOUNTS, 30, lambda c, size: lettering(c, size, "#8fdcff", darker(BLUE, 0.6)), spacing=2)

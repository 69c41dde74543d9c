"""Text colours, and the masks that dim a screen."""

from kit import *

for name, color in {
    "cs_White": WHITE,
    "cs_black_txt": "#231a3d",
    "cs_BrownTxt": BROWN,
    "cs_BlueTxt": "#1668cc",
    "cs_Redtxt": "#e02538",
    "cs_gray": "#8a84a0",
    "cs_line_color_02": "#ff5d6c",
    "cs_line_color_10": "#7be35a",
    "cs_line_color_14": GOLD,
    "cs_gold": GOLD,
    "cs_cream": CREAM,
    "cs_lilac": "#cdbdf5",
    "cs_tan": "#96693c",
    "cs_green": "#23860f",
    "cs_lime": "#9df06e",
    "cs_sky": "#8fdcff",
    "cs_orange": "#e56a00",
    "cs_violet": VIOLET,
    "cs_indigo": INDIGO,
}.items():
    color_style(name, color)

# A colour style is opaque, so whatever dims is a picture.
for name, opacity in {"bingo_border_mask0": 0.7, "slots_border_mask2": 0.5, "slots_border_mask4": 0.78}.items():
    nine_grid(f"ngs_{name}", box(16, 16, NIGHT).faded(opacity), 2)
piece("white", box(8, 8))

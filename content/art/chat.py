"""The chat dialog."""
from kit import *


def speech(color, edge):
    """Its tail is at the top left, inside the corner that does not stretch."""
    outline = "M30 5H70Q86 5 86 21V51Q86 67 70 67H30Q14 67 14 51V36L3 26L14 21Q14 5 30 5Z"
    return path(90, 72, outline, color, edge, 2)


nine_grid("ngs_chat_other", speech(WHITE, darker(SAND, 0.2)), (32, 22), (38, 22))
nine_grid("ngs_chat_own", speech(lighter(GREEN, 0.75), GREEN).mirrored(), (22, 32), (38, 22))
nine_grid("ngs_chat_input", stack(well(64, 64, INDIGO, 18), box(64, 64, None, 18, metal(), 2)), 22, 0)

for name, color, glyph in [("notice", ORANGE, "🔔"), ("size", BLUE, "🔍"), ("list", PURPLE, "💬"), ("smiley", TEAL, "😊")]:
    piece(f"chat_icon_{name}", medallion(64, color, emoji(glyph, 40)))

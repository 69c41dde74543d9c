"""The built-in player pictures, head1 to head24."""

from kit import *

ANIMALS = "🦊🐼🐯🐸🐵🐰🦁🐨🐶🐱🦄🐷🐻🐧🦉🐙🐮🐭🐔🐲🐺🐹🦝🤖"
GROUNDS = (TEAL, GREEN, BLUE, PINK, GOLD, PURPLE, RED)


def head(color, face):
    return tile(104, 104, color, face, rim=lighter(GOLD, 0.35), radius=18)


for index, animal in enumerate(ANIMALS):
    piece(f"head{index + 1}", head(GROUNDS[index % len(GROUNDS)], emoji(animal, 80)))

stranger = stack(path(80, 80, "M8 78Q8 48 40 48Q72 48 72 78Z", CREAM), disc(36, CREAM).at(40, 25))
piece("icon_avatar_a1", head(PURPLE, stranger))
piece("icon_avatar_a2", head(BLUE, stranger))
nine_grid("ngs_head_frame", box(56, 56, None, 18, metal(), 5), 20)

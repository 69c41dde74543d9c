"""Background music: the game's own, and a tune for each theme."""

from kit import *
from sounds._phrases import FANFARE, GLITTER

music("BGM_LOADING", tune("C4", tempo=80, chords=(0, 3, 5, 4), lead="bell", drums=0, seed=2), volume=0.7)
music("BGM_LOBBY", tune("C4", tempo=104, chords=(0, 5, 3, 4, 0, 2, 3, 4), seed=3))
music("BGM_ROOM", tune("C4", tempo=96, lead="piano", drums=0.6, seed=4), volume=0.7)
music("BGM_MINI_GAME", tune("G3", tempo=126, chords=(0, 3, 1, 4), lead="pluck", backing="marimba", seed=5))
music("BGM_WIN_SUMMARY", mix(FANFARE, GLITTER.after(1), FANFARE.transposed(5).after(1.3)), volume=1.3)

TUNES = {
    1: tune("C4", "major", 112, (0, 3, 4, 0), "flute", "pluck", 0.7, seed=1),
    10: tune("G4", "major", 104, (0, 4, 5, 3), "marimba", "pluck", 0.7, seed=10),
    501: tune("D4", "major", 120, (0, 5, 1, 4), "pluck", "piano", seed=501),
    502: tune("A3", "minor", 124, (0, 5, 2, 6), "brass", "pluck", seed=502),
    801: tune("E4", "minor", 92, (0, 5, 3, 6), "bell", "piano", 0.4, seed=801),
    802: tune("F4", "major", 116, (0, 2, 3, 4), "bell", "marimba", 0.7, seed=802),
    803: tune("D4", "minor", 108, (0, 6, 5, 6), "flute", "pluck", seed=803),
    804: tune("G3", "major", 100, (0, 3, 0, 4), "flute", "piano", 0.4, seed=804),
    805: tune("F4", "major", 90, (0, 1, 3, 4), "marimba", "marimba", 0.5, seed=805),
    806: tune("Bb3", "major", 122, (0, 5, 1, 4), "brass", "piano", seed=806),
    807: tune("A3", "minor", 86, (0, 3, 5, 4), "marimba", "pluck", 0.3, seed=807),
    1001: tune("C4", "major", 114, (0, 3, 4, 3), "marimba", "pluck", seed=1001),
    1002: tune("D4", "desert", 96, (0, 1, 6, 0), "pluck", "pluck", 0.7, seed=1002),
    1003: tune("E4", "minor", 90, (0, 2, 6, 3), "flute", "piano", 0.5, seed=1003),
}

# A room's music stays under the caller's voice.
for theme in BINGO_THEMES:
    music("BGM_ROOM", TUNES[theme.id], f"{theme.folder}_sound", volume=0.7)
for theme in SLOT_THEMES:
    music("BGM_INGAME_IDDLE", TUNES[theme.id], f"{theme.folder}_sound", volume=0.8)

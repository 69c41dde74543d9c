"""The sounds of the slot machines, which are downloaded with the first slot theme."""

from kit import *
from sounds._phrases import COINS, FANFARE, GLITTER, RISE, TADA, ticks

FOLDER = "base_sound_slot"
CLIMB = (0, 2, 4, 7, 9)


def celebration(rounds):
    """Fanfares, each a tone above the last, over a shower of coins."""
    fanfares = (FANFARE.transposed(2 * (index - rounds + 1)).after(index * 0.95) for index in range(rounds))
    return mix(*fanfares, *(COINS.after(0.6 + index * 0.42).softer(0.45) for index in range(rounds * 2 + 1)))


QUIET = {
    "SFX_CLICK_BET": notes("marimba", "E5 G5", 0.04, 0.14),
    "SFX_CLICK_LINE": notes("marimba", "G5 A5", 0.04, 0.14),
    "SFX_CLICK_PAYTABLE": mix(swish("C6", "C7", 0.15).softer(0.5), notes("marimba", ". C6", 0.06, 0.2)),
    "SFX_BTN_AUTO_SPIN": notes("marimba", "C5 G5 C6", 0.05, 0.18),
    "SFX_MENU_AUTO_SPIN": glide("E5", "B5", 0.08),
    "SFX_BTN_MAX_LINE": notes("marimba", "C5 E5 G5 C6 E6", 0.035, 0.18),
    "SFX_BTN_STOP": notes("wood", "G5 C5", 0.05, 0.1),
    "SFX_BTN_SETTING": notes("wood", "C6 E6", 0.05, 0.08),
    "SFX_BTN_RETURN_LOBBY": notes("marimba", "G5 E5 C5", 0.06, 0.22),
    "SFX_SCAN_LINE": mix(swish("C6", "C8", 0.35).softer(0.4), notes("bell", "G6", length=0.35)),
}

EFFECTS = {
    "SFX_CLICK_SPIN": mix(glide("G3", "G5", 0.2), ticks(6, 0.045).after(0.08).softer(0.5)),
    "SFX_NORMAL_WIN": mix(RISE, COINS.after(0.25).softer(0.5)),
    "SFX_WILD_ICON": mix(glide("G4", "G6", 0.25).softer(0.6), GLITTER.after(0.15)),
    "SFX_SCATTER_ICON": notes("bell", "A5 E6 A6", 0.07, 0.6),
    "SFX_BONUS_ICON": notes("bell", "C6 G6 E6 C7", 0.08, 0.6),
    "SFX_TRIGGER_BONUS": mix(notes("bell", "C7 G6 " * 6, 0.055, 0.2).softer(0.5), TADA.after(0.65)),
    "SFX_WIN_FREE_SPIN": mix(RISE, RISE.transposed(5).after(0.28), TADA.after(0.6)),
    "SFX_FREE_SPIN_OPEN": mix(swish("C4", "C7", 0.5).softer(0.6), TADA.after(0.35), GLITTER.after(0.5)),
    "SFX_HIGH_RATE_LIGHT": mix(swish("C5", "C8", 0.8).softer(0.4), GLITTER, GLITTER.after(0.35)),
    "SFX_BIG_WIN": celebration(1),
    "SFX_SUPER_BIG_WIN": celebration(2),
    "SFX_MEGA_WIN": celebration(3),
}
for number, step in enumerate(CLIMB, 1):
    EFFECTS[f"SFX_BONUS_ICON_{number}"] = notes("bell", "C5+G5 C6", 0.06, 0.55).transposed(step)
    flourish = notes("pluck", "C5 E5 G5 E5 C6+G5", 0.08, 0.5).transposed(step)
    EFFECTS[f"SFX_WIN_HIGH_CARD_{number}"] = mix(flourish, COINS.after(0.4).softer(0.4))

for name, score in QUIET.items():
    sound(name, score, FOLDER, volume=0.5)
for name, score in EFFECTS.items():
    sound(name, score, FOLDER, volume=0.85)

music("BGM_INGAME_IDDLE", tune("F4", tempo=88, lead="piano", drums=0, seed=21), FOLDER, volume=0.8)
music("BGM_INGAME_SPIN", tune("C4", tempo=138, chords=(0, 3, 4, 0), backing="pluck", seed=22), FOLDER)
music("BGM_INGAME_FREE_SPIN", tune("D4", tempo=148, chords=(0, 4, 5, 3), lead="bell", backing="pluck", seed=23), FOLDER)

"""The sounds of the lobby, the rooms and the bingo table. All are in C major, so that they agree when they overlap."""

from kit import *
from sounds._phrases import COINS, FANFARE, GLITTER, RISE, TADA, ticks

QUIET = {
    "SFX_COMMON_CLICK": mix(glide("G5", "C6", 0.05), notes("wood", "C6", length=0.06).softer(0.5)),
    "SFX_OPEN_WND": mix(swish("C5", "C7", 0.2).softer(0.4), notes("marimba", ". G5 C6", 0.06, 0.25)),
    "SFX_CLOSE_WND": mix(swish("C7", "C5", 0.18).softer(0.4), notes("marimba", "C6 G5", 0.06, 0.2)),
    "SFX_SPIN_END": mix(notes("kick", "C3", length=0.14).softer(0.5), notes("wood", "G4", length=0.09)),
    "SFX_WND_EASE_IN": swish("G4", "G6", 0.3),
    "SFX_SELECT_ROOM": mix(swish("C5", "G6", 0.18).softer(0.5), notes("marimba", ". E5", 0.08, 0.2)),
    "SFX_SWITCH_MODE": notes("marimba", "E5 A5", 0.06, 0.2),
    "SFX_SLIDE_CARD": swish("C6", "C7", 0.16),
    "SFX_SLIDE_LEVEL_INFO": swish("G5", "C7", 0.35),
    "SFX_ADD_PROGRESS": notes("marimba", "C5 D5 E5 G5 A5", 0.045, 0.15),
    "SFX_COUNT_DOWN": notes("marimba", "A5", length=0.25),
    "SFX_OUTLINE_SCAN": mix(swish("C6", "C8", 0.6).softer(0.4), GLITTER),
}

EFFECTS = {
    "SFX_ENTER_ROOM": mix(swish("C4", "C7", 0.5).softer(0.5), RISE.after(0.1)),
    "SFX_ENTER_GAME": mix(RISE, TADA.after(0.3)),
    "SFX_CUT_SCENE": mix(swish("C4", "C7", 0.7), GLITTER.after(0.35).softer(0.5)),
    "SFX_BUY_CARD": mix(notes("shaker", "C4 C4", 0.06, 0.1), notes("bell", ". G6 C7", 0.07, 0.5)),
    "SFX_START_GAME": notes("brass", "G4 G4 C5+E5+G5", 0.12, 0.35),
    "SFX_READY": mix(notes("marimba", "G4 G4", 0.12).softer(0.5), speech("Get ready!").after(0.15)),
    "SFX_GO": mix(notes("bell", "C5+G5+C6", length=0.7).softer(0.3), speech("Go!")),
    "SFX_MARK_CARD": mix(glide("C4", "C6", 0.07), notes("marimba", ". E6", 0.04, 0.22).softer(0.6)),
    "SFX_MAKR_ERROR": notes("pluck", "E3 C3", 0.11, 0.22),
    "SFX_BINGO": mix(speech("Bingo!"), FANFARE.after(0.35).softer(0.5)),
    "SFX_BADBINGO": notes("brass", "E4 Eb4 D4 Db4+Db3", 0.2, 0.34),
    "SFX_ROUND_OVER": mix(notes("bell", "G5 E5 C5", 0.14, 0.6).softer(0.5), speech("Round over.").after(0.4)),
    "SFX_ROUND_SUMMARY": notes("piano", "C5 E5 G5 C5+E5+A5 . D5+G5+B5 . E5+G5+C6", 0.11, 0.6),
    "SFX_LEVEL_UP": mix(RISE, FANFARE.after(0.3), GLITTER.after(0.9)),
    "SFX_GET_REWARD": mix(notes("bell", "C6 E6 G6 C7", 0.07, 0.6), COINS.after(0.2).softer(0.4)),
    "SFX_GAIN_ACHIEVEMENT": mix(TADA, GLITTER.after(0.25)),
    "SFX_PROGRESS_FULL": notes("bell", "G5 C6 E6+G6", 0.08, 0.7),
    "SFX_USE_PROP": mix(glide("C4", "C6", 0.25).softer(0.6), GLITTER.after(0.15)),
    "SFX_USE_BOOST_BINGO": mix(glide("C4", "C6", 0.2).softer(0.5), TADA.after(0.18)),
    "SFX_USE_BOOST_DOUBLE_PAYOUT": mix(RISE, COINS.after(0.25).softer(0.6)),
    "SFX_USE_BOOST_DOUBLE_EXP": mix(RISE, RISE.transposed(12).after(0.28).softer(0.6)),
    "SFX_USE_BOOST_COIN": mix(swish("C5", "C7", 0.25).softer(0.5), COINS.after(0.15)),
    "SFX_USE_BOOST_AUTO_MARK": mix(*(glide("C4", "G5", 0.08).transposed(4 * i).after(0.1 * i) for i in range(3))),
    "SFX_ACTIVE_BOOST_COINS": notes("bell", "B6 E7", 0.07, 0.5),
    "SFX_ACTIVE_BOOST_EXP_PAYOUT": notes("bell", "E6 G6 C7", 0.06, 0.5),
    "SFX_SPIN_7_DAY": ticks(30, 0.05, 1.045),
    "SFX_WHEEL_WIN": mix(TADA, COINS.after(0.3).softer(0.6)),
    "SFX_COINS_FLY": mix(COINS, COINS.after(0.42).softer(0.6)),
    "SFX_COINS_ENLARGE": mix(glide("C5", "C6", 0.18).softer(0.5), notes("bell", "G6 C7", 0.07, 0.5).after(0.1)),
    "SFX_ROCKET": mix(swish("C3", "C7", 1.1), glide("C4", "C7", 1).softer(0.15), GLITTER.after(0.9).softer(0.6)),
}

for name, score in QUIET.items():
    sound(name, score, volume=0.5)
for name, score in EFFECTS.items():
    sound(name, score, volume=0.85)
for percent in (20, 60):
    sound(f"SFX_RANK_CHANGE_PER{percent}_VOLUME", notes("marimba", "G5 D6", 0.07, 0.3), volume=percent / 100)

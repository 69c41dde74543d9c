"""Sounds as scores: which voice plays what, and when. The builder's synthesiser turns them into samples."""

import random
import re
from collections import namedtuple
from dataclasses import dataclass, replace

__all__ = ["notes", "swish", "glide", "speech", "mix", "tune"]

# `pitch` is a MIDI note number; `detail` is the pitch at the end of a glide or swish, or the words of a speech.
Note = namedtuple("Note", "voice start length pitch gain detail", defaults=(1, None))

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_SCALES = {"major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10), "desert": (0, 1, 4, 5, 7, 8, 10)}
_RHYTHMS = ((0, 2, 3, 4, 6), (0, 1, 2, 4, 6), (0, 3, 4, 6), (0, 2, 4, 5, 6), (0, 3, 6, 7))  # Quavers of a bar.


@dataclass(frozen=True)
class Score:
    notes: tuple
    period: float = 0  # Seconds after which it repeats without a seam; 0 when it plays once.

    def after(self, seconds):
        return replace(self, notes=tuple(note._replace(start=note.start + seconds) for note in self.notes))

    def softer(self, gain):
        return replace(self, notes=tuple(note._replace(gain=note.gain * gain) for note in self.notes))

    def transposed(self, semitones):
        return replace(self, notes=tuple(note._replace(pitch=note.pitch + semitones) for note in self.notes))


def _pitch(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def notes(voice, melody, step=0.09, length=0.4):
    """A melody such as "C5 E5 . C5+G5", one entry a step: "." rests and "+" makes a chord.

    The voices are bell, marimba, pluck, piano, flute, brass, pad, bass, wood, kick and shaker.
    """
    entries = [(index, entry) for index, entry in enumerate(melody.split()) if entry != "."]
    pitches = [(index, _pitch(name)) for index, entry in entries for name in entry.split("+")]
    return Score(tuple(Note(voice, index * step, length, pitch) for index, pitch in pitches))


def swish(first, last, length=0.3):
    """A breath of air whose colour moves between two notes."""
    return Score((Note("swish", 0, length, _pitch(first), 1, _pitch(last)),))


def glide(first, last, length=0.15):
    return Score((Note("glide", 0, length, _pitch(first), 1, _pitch(last)),))


def speech(words):
    return Score((Note("speech", 0, 0, 0, 1, words),))


def mix(*scores):
    return Score(tuple(note for score in scores for note in score.notes))


def _melody(chance, chords):
    """(quaver, quavers, scale degree) of each note. A phrase repeats one rhythm and rests in its fourth bar."""
    degree = 4
    for bar, chord in enumerate(chords):
        if bar % 4 == 0:
            rhythm = chance.choice(_RHYTHMS)
        starts = (0, 2, 4) if bar % 4 == 3 else rhythm
        for start, end in zip(starts, starts[1:] + (8,)):
            if start % 2 and end - start == 1:  # A short note off the beat may pass between the chord's.
                degree += chance.choice((-1, 1))
            else:
                tones = [d for d in range(0, 10) if (d - chord) % 7 in (0, 2, 4) and d != degree]
                degree = chance.choice(sorted(tones, key=lambda d: abs(d - degree))[:2])
            yield bar * 8 + start, end - start, degree


def tune(root="C4", scale="major", tempo=104, chords=(0, 5, 3, 4), lead="marimba", backing="piano", drums=1, seed=1):
    """Looping music: a melody made from `seed` over `chords` (scale degrees, a bar each), in the form A A B A."""
    quaver, base, steps = 30 / tempo, _pitch(root), _SCALES[scale]
    chance, played = random.Random(seed), []

    def play(voice, start, quavers, degree, octave, gain):
        pitch = base + steps[degree % 7] + 12 * (degree // 7 + octave)
        played.append(Note(voice, round(start * quaver, 4), round(quavers * quaver, 4), pitch, gain))

    bridge = chords[2:] + chords[:2]
    verse = (chords, list(_melody(chance, chords)))
    sections = (verse, verse, (bridge, list(_melody(chance, bridge))), verse)
    for number, (harmony, melody) in enumerate(sections):
        origin = number * len(chords) * 8
        for start, quavers, degree in melody:
            play(lead, origin + start, quavers + 0.5, degree, 1, 0.7)
            if number % 2 and start % 4 == 0:
                play("bell", origin + start, 3, degree, 2, 0.1)
        for bar, chord in enumerate(harmony):
            at = origin + bar * 8
            triad = [(chord + third) % 7 for third in (0, 2, 4)]
            for beat, quavers, degree in ((0, 3, chord), (4, 2, triad[2]), (6, 2, chord)):
                play("bass", at + beat, quavers, degree, -2, 0.6)
            for index, degree in enumerate(triad):
                play("pad", at, 8.5, degree, 0, 0.09)
                for beat in (2, 6):
                    play(backing, at + beat + index * 0.04, 1.6, degree, 0, 0.17)
            for beat in range(8 if drums else 0):
                play("kick" if beat % 4 == 0 else "shaker", at + beat, 0.6, 0, 0, drums * (0.1 if beat % 2 else 0.25))
    return Score(tuple(played), round(4 * len(chords) * 8 * quaver, 4))

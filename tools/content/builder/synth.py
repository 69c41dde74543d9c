"""The synthesiser: scores to Ogg Vorbis."""

import functools

import numpy as np

from .programs import run

RATE = 32000
_EFFECT_PEAK, _MUSIC_PEAK = 0.5, 0.26
_REVERB_SECONDS = 0.9

# Attack in seconds, how many times the tone falls by e over its length, and its partials as (multiple, level).
_TIMBRES = {
    "bell": (0.002, 4.5, ((1, 1), (2, 0.3), (3.01, 0.12), (4.2, 0.08))),
    "marimba": (0.002, 5, ((1, 1), (4, 0.22), (9.2, 0.03))),
    "pluck": (0.003, 4.5, ((1, 1), (2, 0.5), (3, 0.3), (4, 0.14), (5, 0.07))),
    "piano": (0.004, 3, ((1, 1), (2, 0.35), (3, 0.1), (4, 0.04))),
    "flute": (0.04, 0.9, ((1, 0.7), (2, 0.12), (3, 0.05))),
    "brass": (0.025, 1.3, ((1, 0.6), (2, 0.42), (3, 0.28), (4, 0.15), (5, 0.08), (6, 0.04))),
    "pad": (0.35, 0.5, ((0.998, 0.6), (1.003, 0.6), (2.002, 0.15))),
    "bass": (0.008, 2, ((1, 1), (2, 0.45), (3, 0.12))),
    "wood": (0.001, 8, ((1, 1), (2.6, 0.3))),
}


def _hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _noise(count):
    return np.random.RandomState(1).uniform(-1, 1, count)


def _sweep(frequencies):
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def _smoothed(samples, width):
    window = np.hanning(width + 2)
    return np.convolve(samples, window / np.linalg.norm(window))[: len(samples)]


def _spoken(words):
    voice = run("espeak-ng", "-v", "en-us+f3", "-s", "155", "-p", "58", "--stdout", "--stdin", feed=words.encode())
    polish = "gain -6 highpass 110 treble -4 silence 1 0.005 0.2% fade 0.01 reverse silence 1 0.005 0.2% reverse".split()
    raw = run("sox", "-R", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-c", "1", "-", *polish, feed=voice)
    samples = np.frombuffer(raw, np.float32)
    return samples / np.abs(samples).max() * 1.6


@functools.lru_cache(1024)
def _voice(voice, length, pitch, detail):
    if voice == "speech":
        return _spoken(detail)
    time = np.arange(int(length * RATE)) / RATE
    progress, attack = time / length, 0.002
    if voice == "swish":
        samples = _sweep(_hertz(pitch + (detail - pitch) * progress)) * _smoothed(_noise(len(time)), 48)
        samples *= np.sin(np.pi * progress) ** 2
    elif voice == "glide":
        samples = _sweep(_hertz(pitch + (detail - pitch) * progress)) * (1 - progress) ** 0.7
    elif voice == "kick":
        samples = _sweep(50 + 80 * np.exp(-time * 35)) * np.exp(-progress * 4) * 2
    elif voice == "shaker":
        samples = _smoothed(np.diff(_noise(len(time) + 1)), 2) * np.exp(-progress * 9) * 0.6
    else:
        attack, decay, partials = _TIMBRES[voice]
        samples = np.zeros(len(time))
        for multiple, level in partials:
            frequency = _hertz(pitch) * multiple
            if frequency < RATE * 0.4:
                samples += level * np.sin(2 * np.pi * frequency * time) * np.exp(-progress * decay * multiple**0.4)
    release = max(attack, min(0.04, length / 4))
    return samples * np.minimum(time / attack, 1) * np.minimum((length - time) / release, 1)


def _reverberated(dry, wet):
    count = int(_REVERB_SECONDS * RATE)
    room = _smoothed(_noise(count), 8) * np.exp(-7 * np.arange(count) / count)
    room *= wet / np.linalg.norm(room)
    room[0] = 1
    size = 1 << (len(dry) + count).bit_length()
    return np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(room, size))[: len(dry) + count]


def samples_of(sound):
    parts = [(int(n.start * RATE), n.gain, _voice(n.voice, n.length, n.pitch, n.detail)) for n in sound.score.notes]
    mixed = np.zeros(max(start + len(samples) for start, _, samples in parts))
    for start, gain, samples in parts:
        mixed[start : start + len(samples)] += gain * samples
    mixed = _reverberated(mixed, 0.22 if sound.music else 0.1)
    if sound.score.period:  # What rings past the end is heard over the beginning.
        period = round(sound.score.period * RATE)
        mixed = np.pad(mixed, (0, -len(mixed) % period)).reshape(-1, period).sum(axis=0)
    mixed /= np.abs(mixed).max()
    if not sound.score.period:
        mixed = mixed[: np.flatnonzero(np.abs(mixed) > 0.002)[-1] + 1]
    return mixed * sound.volume * (_MUSIC_PEAK if sound.music else _EFFECT_PEAK)


def ogg(sound):
    raw = samples_of(sound).astype(np.float32).tobytes()
    return run("sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-t", "ogg", "-C", "3", "-", feed=raw)

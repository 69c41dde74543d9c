"""A sound folder: its sounds and its SoundConfig.xml."""

import importlib
from pathlib import Path

from .cache import cached
from .markup import document, element

_MAKER = Path(__file__).with_name("synth.py").read_text()


def _file_name(name):
    return f"{name.lower()}.ogg"


def sound_file(folder, name, sound):
    def render():
        # NumPy takes longer to load than a build from the cache takes to run.
        return importlib.import_module(".synth", __package__).ogg(sound)

    return {f"{folder}/{_file_name(name)}": cached(_MAKER, repr(sound), render)}


def config_file(folder, sounds):
    entries = [
        {"soundType": name, "isBgm": int(sound.music), "loop": int(sound.loop), "fileName": _file_name(name)}
        for (home, name), sound in sounds.items()
        if home == folder
    ]
    return {f"{folder}/SoundConfig.xml": document("Root", children=(element("sound", entry) for entry in entries))}

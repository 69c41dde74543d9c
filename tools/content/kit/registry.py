"""What the modules under content/ have declared. The kit fills it and the builder reads it."""

from dataclasses import dataclass, field

MAIN_FOLDER = "ui/main_ui"


class ContentError(Exception):
    """A mistake in the content; its text says where."""


@dataclass
class Piece:
    art: object
    folder: str
    atlas: str
    opaque: bool = False  # Stored alone, as a JPEG.


@dataclass
class Style:
    kind: str  # The element's name: BitmapStyle, NineGridStyle or ColorStyle.
    folder: str
    flags: dict
    states: dict  # State to its attributes.


@dataclass
class Picture:
    art: object


@dataclass
class FrameList:
    frames: dict


@dataclass
class Clip:
    movements: dict


@dataclass
class Particles:
    art: object
    attributes: dict
    settings: dict


@dataclass
class BitmapFont:
    glyphs: dict  # Character to (art or None, advance).


@dataclass
class Sound:
    score: object
    loop: bool
    music: bool
    volume: float


@dataclass
class Registry:
    pieces: dict = field(default_factory=dict)
    styles: dict = field(default_factory=dict)
    assets: dict = field(default_factory=dict)  # By path.
    sounds: dict = field(default_factory=dict)  # By (folder, sound type).
    owners: dict = field(default_factory=dict)  # (kind, name) to the module that declared it.
    module: str = ""
    folder: str = MAIN_FOLDER
    atlas: str = ""

    def claim(self, kind, name):
        if (kind, name) in self.owners:
            raise ContentError(f"{self.module}: the {kind} {name!r} is already declared in {self.owners[kind, name]}")
        self.owners[kind, name] = self.module

    def owned_by(self, modules, kind):
        return [name for (of, name), module in self.owners.items() if of == kind and module in modules]


current = Registry()

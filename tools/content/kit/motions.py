"""Key frames, bones, and ready-made motions for clips. Times are seconds; x and y are from the origin, y down."""

import math
import random
from dataclasses import dataclass, replace

from .art import Art, canvas, flatten, horizontal
from .colors import GOLD, WHITE, blend
from .shapes import box, halo, sparkle

__all__ = [
    "key", "bone", "delayed", "linear", "ease_in", "ease_out", "smooth", "overshoot", "bounce",
    "still", "pop", "banner", "stamp", "pulse", "spin", "bob", "wobble", "flipbook", "ripple", "burst", "rain",
    "twinkle", "shine",
]  # fmt: skip

FRAME_RATE = 60
_FRAMES_PER_EASED_STEP = 2


def linear(t):
    return t


def ease_in(t):
    return t * t


def ease_out(t):
    return 1 - (1 - t) ** 3


def smooth(t):
    return (1 - math.cos(math.pi * t)) / 2


def overshoot(t):
    return 1 + 3.2 * (t - 1) ** 3 + 2.2 * (t - 1) ** 2


def bounce(t):
    return 1 - abs(math.cos(2.5 * math.pi * t)) * (1 - t) ** 2


@dataclass(frozen=True)
class Pose:
    frame: int = 0
    art: Art = None  # None hides the bone.
    x: float = 0
    y: float = 0
    scale_x: float = 1
    scale_y: float = 1
    angle: float = 0  # Degrees clockwise.
    alpha: float = 1
    tint: str = WHITE

    def towards(self, other, amount, frame):
        numbers = ("x", "y", "scale_x", "scale_y", "angle", "alpha")
        mixed = {n: getattr(self, n) + (getattr(other, n) - getattr(self, n)) * amount for n in numbers}
        return replace(self, frame=frame, tint=blend(self.tint, other.tint, amount), **mixed)


@dataclass(frozen=True)
class Key:
    time: float
    ease: object
    changes: dict


@dataclass(frozen=True)
class Bone:
    poses: tuple  # In rising frames; the player goes linearly from each to the next.
    pivot: tuple = (0.5, 0.5)


def key(time, ease=linear, **changes):
    """What has changed by `time`: x, y, scale, scale_x, scale_y, angle, alpha, tint, or art (None hides the bone).

    `ease` shapes the way here from the key before.
    """
    if "scale" in changes:
        scale = changes.pop("scale")
        changes = {"scale_x": scale, "scale_y": scale, **changes}
    return Key(time, ease, changes)


def bone(art, *keys, pivot=(0.5, 0.5)):
    """One moving picture. It is hidden before its first key and holds its last."""
    poses = []
    for step in flatten(keys):
        last = poses[-1] if poses else Pose(frame=-1, art=art)
        target = replace(last, frame=max(round(step.time * FRAME_RATE), last.frame + 1), **step.changes)
        if poses and step.ease is not linear:
            for frame in range(last.frame + _FRAMES_PER_EASED_STEP, target.frame, _FRAMES_PER_EASED_STEP):
                poses.append(last.towards(target, step.ease((frame - last.frame) / (target.frame - last.frame)), frame))
        if poses and target.art != last.art and target.frame - 1 > poses[-1].frame:
            # The player does not move a bone towards a key that shows another picture.
            poses.append(replace(target, frame=target.frame - 1, art=last.art))
        poses.append(target)
    return Bone(tuple(poses), pivot)


def delayed(seconds, *bones, x=0, y=0):
    """The bones, or whole motions, starting later and moved by (x, y)."""
    frames = round(seconds * FRAME_RATE)
    return [
        replace(one, poses=tuple(replace(p, frame=p.frame + frames, x=p.x + x, y=p.y + y) for p in one.poses))
        for one in flatten(bones)
    ]


def still(art, seconds=1):
    return bone(art, key(0), key(seconds))


def pop(art, seconds=1.2, stay=False):
    """Springs up from nothing, holds, then swells and fades unless it is to `stay`."""
    entry = min(0.35, seconds * 0.45)
    leave = [key(seconds)] if stay else [key(seconds - entry * 0.6), key(seconds, ease_in, scale=1.3, alpha=0)]
    return bone(art, key(0, scale=0), key(entry, overshoot, scale=1), leave)


def stamp(art, seconds=1.2, angle=-8):
    """Slams down from large, and stays."""
    start = key(0, scale=2.6, alpha=0, angle=angle - 14)
    landing = key(0.2, ease_in, scale=0.92, alpha=1, angle=angle)
    return bone(art, start, landing, key(0.34, ease_out, scale=1), key(seconds))


def banner(art, seconds=1.6, distance=1000):
    """Sweeps in from the left, holds, and leaves to the right."""
    arrive = [key(0, x=-distance, alpha=0), key(0.4, overshoot, x=0, alpha=1)]
    return bone(art, arrive, key(seconds - 0.3), key(seconds, ease_in, x=distance, alpha=0))


def pulse(art, seconds=1.2, scale=1.12, alpha=1):
    """Breathes once, from `alpha` to full; it loops. With a `glow` it is the usual highlight."""
    rest = {"scale": 1, "alpha": alpha}
    return bone(art, key(0, **rest), key(seconds / 2, smooth, scale=scale, alpha=1), key(seconds, smooth, **rest))


def spin(art, seconds=2, degrees=360, fade=0):
    """Turns steadily; with `fade` it takes that many seconds to appear and to go."""
    if not fade:
        return bone(art, key(0), key(seconds, angle=degrees))
    rate = degrees / seconds
    appear = [key(0, alpha=0, scale=0.4), key(fade, alpha=1, scale=1, angle=rate * fade)]
    return bone(art, appear, key(seconds - fade, angle=degrees - rate * fade), key(seconds, alpha=0, angle=degrees))


def bob(art, seconds=1.2, height=8):
    return bone(art, key(0), key(seconds / 2, smooth, y=-height), key(seconds, smooth, y=0))


def wobble(art, seconds=1.2, degrees=10):
    swings = [key(seconds * 0.25, ease_out, angle=degrees), key(seconds * 0.75, smooth, angle=-degrees)]
    return bone(art, key(0), swings, key(seconds, ease_in, angle=0))


def flipbook(pictures, seconds=1):
    pictures = list(pictures)
    pages = [key(seconds * index / len(pictures), art=picture) for index, picture in enumerate(pictures)]
    return bone(pictures[0], pages, key(seconds))


def ripple(size=240, color=GOLD, seconds=0.6):
    """A ring of light that spreads to `size` and fades."""
    drawn = min(size, 256)
    return bone(halo(drawn, color), key(0, scale=0.1), key(seconds, ease_out, scale=size / drawn, alpha=0))


def burst(pictures, count=12, radius=160, seconds=0.8, fall=0, seed=1):
    """Copies of a picture, or of several, flung out from the origin; they sink by `fall` as they fade."""
    chance, pictures, bones = random.Random(seed), list(flatten([pictures])), []
    for index in range(count):
        angle, reach = math.tau * (index + chance.random()) / count, radius * chance.uniform(0.6, 1)
        size, turn = chance.uniform(0.6, 1), chance.uniform(-240, 240)
        keys = []
        for t in (step / 8 for step in range(9)):
            x, y = reach * ease_out(t) * math.cos(angle), reach * ease_out(t) * math.sin(angle) + fall * t * t
            look = {"scale": size * min(0.3 + 4 * t, 1), "angle": turn * t, "alpha": min(3 * (1 - t), 1)}
            keys.append(key(seconds * t, x=x, y=y, **look))
        bones.append(bone(pictures[index % len(pictures)], keys))
    return bones


def rain(pictures, count=20, width=1280, height=720, seconds=2, seed=1):
    """Copies tumbling down through a box about the origin."""
    chance, pictures, bones = random.Random(seed), list(flatten([pictures])), []
    for index in range(count):
        x, start = width * ((index + chance.random()) / count - 0.5), chance.uniform(0, seconds * 0.45)
        first = key(start, x=x, y=-height / 2, scale=chance.uniform(0.6, 1))
        landing = {"x": x + chance.uniform(-60, 60), "y": height / 2, "angle": chance.uniform(-400, 400)}
        last = key(start + seconds * 0.55, ease_in, art=None, **landing)
        bones.append(bone(pictures[index % len(pictures)], first, last))
    return bones


def twinkle(width, height, count=6, seconds=1.2, art=None, seed=1):
    """Glints that come and go in a box about the origin; it loops."""
    chance, art, bones = random.Random(seed), art or sparkle(40, GOLD), []
    for index in range(count):
        start, life = seconds * 0.6 * index / max(count - 1, 1), seconds * 0.4
        first = key(start, scale=0, x=width * (chance.random() - 0.5), y=height * (chance.random() - 0.5))
        peak = key(start + life / 2, scale=chance.uniform(0.6, 1), angle=45)
        bones.append(bone(art, first, peak, key(start + life, scale=0, angle=90)))
    return bones


def shine(art, seconds=0.5, steps=8):
    """A band of light that crosses `art`, within its outline. Put it after the bone that shows `art`."""
    band = box(art.width * 0.3, art.height * 2, horizontal((WHITE, 0), (WHITE, 0.8), (WHITE, 0))).rotated(20)
    lit = [canvas(art.width, art.height, band.at(art.width * (i + 0.5) / steps, None)) for i in range(steps)]
    pages = [key(seconds * i / steps, art=one.clipped(art).scaled(0.5), scale=2) for i, one in enumerate(lit)]
    return bone(None, pages, key(seconds, art=None))

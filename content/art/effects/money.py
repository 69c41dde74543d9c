"""The coins and gems that fly."""

import math

from kit import *

FRAMES = 7


def turning_coin(size, frame, tilt=0):
    """Half a turn takes all the frames: the coin's two sides are alike."""
    turn = math.pi * frame / FRAMES
    width, depth = abs(math.cos(turn)), size * 0.11 * math.sin(turn) * (1 if frame < FRAMES / 2 else -1)
    back = oval(size * 0.92 * width, size * 0.92, darker(GOLD, 0.3), darker(GOLD, 0.5), size * 0.025)
    rim = [back.moved(depth * (step / 6 - 0.5), 0) for step in range(6, 0, -1)] if frame else None
    face = coin(size).scaled(width, 1).moved(-depth / 2, 0)
    return canvas(size * 1.06, size * 1.06, rim, face).rotated(tilt)


VARIANTS = {"a": 0, "b": 35, "c": -50}

frame_list(
    "sprite_frames/smallcoin",
    {f"smallcoins_{v}{n:04}.png": turning_coin(60, n, tilt) for v, tilt in VARIANTS.items() for n in range(FRAMES)},
)
frame_list(
    "sprite_frames/smallgems",
    {f"smallgems_{v}0000.png": gem(54).padded(5).rotated(tilt / 2) for v, tilt in VARIANTS.items()},
)
frame_list("sprite_frames/bigcoin", {f"bigcoins_{n:04}.png": turning_coin(340, n) for n in range(FRAMES)})

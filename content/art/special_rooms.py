"""What the easter and jackpot rooms show outside their cards."""

from art._eggs import painted_egg
from kit import *

for number, (color, trim) in enumerate(((PINK, GOLD), (BLUE, WHITE), (ORANGE, CREAM), (PURPLE, GOLD)), 1):
    piece(f"formal_icon_egg_{number:02d}", painted_egg(160, color, trim))


def meadow(width, height):
    frame = box(width, height, WHITE, 20)
    hills = [oval(620, 170, shade).at(x, height + dy) for x, dy, shade in ((170, -4, "#8fd873"), (620, 0, "#7ccc62"), (400, 26, "#62b84e"))]
    flowers = [emoji(glyph, 34).at(x, height - y) for glyph, x, y in (("🌷", 30, 30), ("🌼", 74, 20), ("🌼", 712, 22), ("🌷", 758, 32))]
    sky = box(width, height, vertical("#6cc4f0", "#d4f3ff"))
    scene = canvas(width, height, sky, rays(900, WHITE, 20, 0.5).at(None, height), hills, flowers)
    return stack(scene.clipped(frame), box(width, height, None, 20, AMBER, 3))


piece("easter_meadow", meadow(788, 216))
particles(
    "particles/bomb", star(32, WHITE), count=36, rate=240, life=(0.6, 0.2), size=(26, 8), end_size=8, speed=(200, 80),
    gravity=(0, -260), spin=(0, 180), end_spin=360, color=GOLD, end_color=PINK, additive=False,
)  # fmt: skip


def sign(width, height, letters):
    """A lit marquee with room for an amount under its title."""
    light = canvas(width, height, rays(width * 1.2, PINK, 20, 0.45)).clipped(box(width - 30, height - 30, WHITE, 20))
    amount = box(width - 84, height * 0.42, NIGHT, 18, darker(GOLD, 0.25), 2).at(None, height * 0.67)
    title = lettering("JACKPOT", letters, GOLD, rim=WHITE).at(None, height * 0.28)
    return stack(panel(width, height, darker(VIOLET, 0.25), radius=28), light, amount, bulbs(width - 20, height - 22, 38, 9), title)


piece("jackpot_sign", sign(420, 226, 62))
bitmap_style("bs_jackpot_plaque", sign(400, 176, 44))
piece("jackpot_stage", canvas(400, 205, rays(230, GOLD, 18, 0.5), glow(205, PINK, 0.5), sparkle(20, GOLD).at(50, 40), sparkle(14, GOLD).at(340, 30)))

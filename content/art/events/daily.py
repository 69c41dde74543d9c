"""The login reward and the seven-day wheel."""
from art.events._page import page_backdrop
from kit import *

page_backdrop("events_fair", ("#22104f", "#7a2a9d", "#f07aa0"), "fair", seed=3)

# The login reward

piece("daily_title", lettering("Daily Gems", 56, rim=WHITE).padded(4))


def gift_card(color, picture):
    return stack(tile(280, 290, color, None, GOLD, 26), glow(230, WHITE, 0.45).moved(0, -6), picture.shadowed().moved(0, -6))


piece("daily_card_normal", gift_card(BLUE, heap(gem(), 140)))
piece("daily_card_star", gift_card(ORANGE, canvas(170, 140, gold_star(130).moved(-14, -4), heap(gem(), 80).moved(42, 30))))
piece("daily_card_collection", gift_card(GREEN, canvas(170, 140, emoji("🏆", 120).moved(-14, -4), heap(gem(), 80).moved(42, 30))))
piece("daily_plus", symbol("plus", 52, GOLD, darker(GOLD, 0.6)).padded(4))
piece("daily_lock", canvas(280, 290, box(268, 278, NIGHT, 21).faded(0.45), padlock(84).shadowed().moved(0, -6)))

# The wheel. It has as many segments as the server's rules have prizes; the game writes the amounts on them.

SEGMENTS, FACE = 8, 400
SEGMENT_COLORS = (PURPLE, BLUE, PINK, ORANGE)


def segment(index):
    hub = FACE / 2
    (x1, y1), (x2, y2) = around(SEGMENTS, hub - 2, -180 / SEGMENTS)[:2]
    outline = f"M{hub} {hub}l{x1:.1f} {y1:.1f}A{hub - 2} {hub - 2} 0 0 1 {hub + x2:.1f} {hub + y2:.1f}Z"
    color = SEGMENT_COLORS[index % len(SEGMENT_COLORS)]
    wedge = path(FACE, FACE, outline, vertical(lighter(color, 0.12), darker(color, 0.4)), lighter(GOLD, 0.3), 3)
    return stack(wedge, gem(44).shadowed(1.5, 2).at(hub, 92)).rotated(360 * index / SEGMENTS)


piece("wheel_face", canvas(FACE, FACE, [segment(index) for index in range(SEGMENTS)]))
piece(
    "wheel_rim",
    canvas(
        480,
        480,
        disc(458, metal(), darker(GOLD, 0.55)).shadowed(4, 4),
        disc(446, vertical(darker(RED, 0.15), darker(RED, 0.45))),
        disc(408, metal(), darker(GOLD, 0.55)),
        bulbs(427, pitch=56, size=12),
    ),
)


def pointer(color):
    drop = path(56, 68, "M28 65L7 30A23.5 23.5 0 1 1 49 30Z", metal(), darker(GOLD, 0.55))
    return stack(drop, disc(26, radial(lighter(color, 0.6), color), darker(GOLD, 0.55)).at(28, 22)).shadowed(2, 2).padded(6)


piece("wheel_pointer_dark", pointer(darker(RED, 0.2)))
piece("wheel_pointer_light", stack(pointer(WHITE), glow(64, WHITE).at(34, 30)))
bitmap_style("bs_wheel_spin", round_button(132, GREEN))
bitmap_style("bs_wheel_star", round_button(132, PURPLE))
piece("wheel_spin_word", lettering("SPIN", 34, WHITE, darker(GREEN, 0.6)).padded(2))
piece("wheel_star_word", canvas(110, 100, gold_star(50).at(55, 30), lettering("MORE", 24, WHITE, darker(PURPLE, 0.6)).at(55, 68)))
piece("wheel_spins_left", badge(64, 40))
piece("wheel_title", lettering("7-Day Lucky Wheel", 48, rim=WHITE).padded(4))
bitmap_style("bs_wheel_special", round_button(112, PINK, emoji("🎁", 62)))


def day_card(width, height, color, rim, face=None):
    band = box(width - 16, 34, NIGHT, 12).faded(0.4).at(None, 26)
    return stack(tile(width, height, color, None, rim, 18), band, face)


piece("formal_function_a04", day_card(124, 156, VIOLET, lighter(VIOLET, 0.4)))
piece("formal_function_a05", day_card(124, 156, darker(GREY, 0.45), GREY, symbol("check", 68, GREEN, WHITE).moved(0, 18)))
piece("formal_function_a06", day_card(150, 184, darker(RED, 0.25), GOLD))

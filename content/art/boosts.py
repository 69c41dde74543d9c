"""Boosts and power-ups: their icons, the gauge of the round, the shop and the upgrade screen."""
from kit import *

for name, color, face in [
    ("free_daub", PINK, stack(disc(62, WHITE), symbol("check", 46, PINK))),
    ("instant_bingo", RED, stack(gold_star(74), lettering("B", 34, WHITE).moved(0, 3))),
    ("coin_cache", VIOLET, emoji("💰", 68)),
    ("gem_finder", INDIGO, gem(64)),
    ("chest_hunter", TEAL, chest(68)),
    ("lucky_seven", GREEN, lettering("7", 70, GOLD)),
]:
    piece(f"prop_{name}", tile(96, 96, color, face))

# The gauge of the round

RIM = darker(GOLD, 0.55)
piece("prop_gauge_track", stack(box(250, 68, metal(), 30, RIM, 1.5), well(236, 54, "#21134f", 24)))
piece("prop_gauge_charge", bar(208, 50, darker(GREEN, 0.08)))
piece("prop_gauge_full", bar(208, 50, darker(ORANGE, 0.08)))
piece("prop_gauge_edge", canvas(24, 50, box(24, 44, horizontal((WHITE, 0), (WHITE, 0.8)), 3)))
piece("prop_gauge_socket", tile(112, 112, INDIGO, emoji("⏳", 56), radius=30))  # Uncovered only by a cooldown.
piece("prop_gauge_charging", stack(box(92, 92, radial(VIOLET, INDIGO), 21), glow(88, GOLD, 0.35), bolt(66)))
piece("prop_gauge_barred", stack(box(96, 96, vertical((NIGHT, 0.6), (NIGHT, 0.6)), 22), emoji("🚫", 76)))
piece("prop_gauge_hint", box(316, 104, None, 30, lighter(GOLD, 0.5), 5).glowing(GOLD, 4).padded(10))

sheen = box(40, 44, horizontal((WHITE, 0), (WHITE, 0.7), (WHITE, 0)), 6)
clip(
    "movie_clips/jindutiao_1",
    *(bone(sheen, key(start, x=-84, alpha=0), key(start + 0.15, x=-42, alpha=1), key(start + 0.45, x=42),
           key(start + 0.6, x=84, alpha=0)) for start in (0, 0.8)),
)  # fmt: skip


def arcs(turn):
    zigzag = "M52 18L62 9L68 20L80 7L86 19L98 12"
    spark = stack(path(150, 150, zigzag, None, lighter(TEAL, 0.2), 6).blurred(2), path(150, 150, zigzag, None, WHITE, 2.5))
    return stack(*(spark.rotated(turn + step) for step in (0, 120, 240))).scaled(0.9)


# The clip sits on the middle of the gauge; the socket is 104 to the right of that.
clip(
    "movie_clips/shandian",
    delayed(0, flipbook(map(arcs, (0, 70, 25, 95, 50, 10)), 0.6), twinkle(90, 90, count=3, seconds=0.6), x=104),
)

# The shop

WINDOWS = [(194 + 176 * index, 128) for index in range(3)]
drum = box(160, 176, vertical(darker(SAND, 0.25), CREAM, WHITE, CREAM, darker(SAND, 0.25)), 10)
shade = box(160, 176, vertical((NIGHT, 0.55), (NIGHT, 0, 0.16), (NIGHT, 0, 0.84), (NIGHT, 0.55)), 10)
piece(
    "prop_machine",
    canvas(
        740, 256,
        tile(740, 256, darker(PINK, 0.2), radius=40),
        bulbs(696, 216, pitch=44),
        box(536, 192, NIGHT, 18),
        [drum.at(*centre) for centre in WINDOWS],
        [bolt(64).at(x, 128) for x in (68, 672)],
    ),
)  # fmt: skip
piece(
    "prop_machine_glass",
    canvas(740, 256, [stack(shade, box(166, 182, None, 13, metal(), 5)).at(*centre) for centre in WINDOWS]),
)

# The upgrade screen

bitmap_style("bs_prop_tab_boosts", tile(204, 224, darker(PINK, 0.15), radius=26))
bitmap_style("bs_prop_tab_power_ups", tile(204, 224, darker(BLUE, 0.1), radius=26))
piece("prop_dot", badge(44))
piece("prop_page_pointer", polygon(32, 52, [(31, 2), (2, 26), (31, 50)], metal(), RIM, 1.5))
piece("prop_level_top", stack(rays(200, GOLD, opacity=0.35), emoji("🏆", 80)))
bitmap_style("bs_prop_level_seal", rosette(128, PURPLE))  # Hides the trophy while there is a next level.
piece("prop_level_notches", canvas(334, 24, [box(2, 24, CREAM).at(33.4 * level, 12) for level in range(1, 10)]))
nine_grid("ngs_prop_slider", box(10, 24, AMBER, 5), 0, 6)

orb = stack(glow(190, GOLD, 0.7), medallion(140, ORANGE, bolt(104)))
clip(
    "movie_clips/huoqiu",
    still(orb),
    blaze=[spin(rays(250, GOLD), 1.2, 360 / 14 * 2), pulse(orb, 1.2, 1.08), twinkle(170, 150, count=5)],
)

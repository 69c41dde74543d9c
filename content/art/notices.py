"""The boxes that greet and congratulate the player, the settings, and the poster that the local servers offer."""

from kit import *


def _stage(width, height, colors, *layers, light_at=None):
    """A lit backdrop with rounded corners."""
    ground = box(width, height, diagonal(*colors), 20)
    light = stack(rays(width, WHITE, 18, 0.22), glow(height * 1.5, GOLD, 0.55)).at(*(light_at or (width / 2, height / 2)))
    return stack(ground, light, *layers).clipped(ground)


def _confetti(radius):
    return [
        (gold_star(44) if i % 3 == 0 else box(14, 26, PARTY_COLORS[i % len(PARTY_COLORS)], 4).padded(8))
        .rotated(i * 47).moved(x * (1.2 if i % 2 else 1), y * (1 if i % 2 else 0.85))
        for i, (x, y) in enumerate(around(18, radius))
    ]


_title = lettering("LEVEL UP!", 104, GOLD, rim=WHITE, arc=14)
piece("notice_level_title", _title)
piece("notice_level_title_white", _title.silhouette(WHITE))
piece("notice_level_burst", stack(rays(680, GOLD, 16, 0.7), glow(560, GOLD, 0.7), _confetti(250)))
piece("notice_level_medal", stack(rosette(360, GOLD, points=18), medallion(290, VIOLET)))

piece("notice_unlock_stage", _stage(680, 230, (INDIGO, VIOLET), [
    sparkle(size).moved(side * x, y) for side in (-1, 1) for x, y, size in ((250, -60, 44), (300, 10, 28), (262, 70, 36))]))
piece("notice_activity_page", _stage(
    880, 350, (INDIGO, VIOLET), emoji("🎉", 150).at(735, 130), sparkle(40).at(640, 60), sparkle(30).at(836, 200),
    light_at=(735, 130)))

piece("notice_megaphone", medallion(230, ORANGE, emoji("📣", 130)))
piece("notice_gift", medallion(200, PINK, emoji("🎁", 116)))
piece("notice_person", medallion(80, BLUE, stack(canvas(44, 48), disc(20).at(22, 11), box(38, 22, WHITE, 11).at(22, 35))))
piece("notice_pointer", polygon(32, 22, [(16, 0), (32, 22), (0, 22)], AMBER))
piece("notice_spinner", canvas(80, 80, [disc(8 + i, VIOLET).moved(x, y).faded((i + 2) / 10) for i, (x, y) in enumerate(around(8, 30))]))
for name, glyph in {"music": "🎵", "sound": "🔊", "bell": "🔔", "news": "📰"}.items():
    piece(f"notice_{name}", emoji(glyph, 64))

nine_grid("ngs_notice_row", card(64, 56, WHITE, AMBER).padded(4), 26)
nine_grid("ngs_notice_tab_on", card(64, 64, darker(ORANGE, 0.1), GOLD), 20)
nine_grid("ngs_notice_tab_off", card(64, 64, VIOLET, INDIGO), 20)
nine_grid("ngs_notice_veil", box(64, 64, NIGHT, 18).faded(0.7), 20)
nine_grid("ngs_notice_bar", box(64, 40, NIGHT, 10, GOLD, 2).faded(0.9), 14)
piece("notice_name", lettering("Lottaroo", 96, GOLD, rim=VIOLET))

# The icons that served/activity.xml names.
for name, glyph, color in [("gold", "⛏", BLUE), ("ruby", "💎", RED), ("easter", "🐣", GREEN), ("jackpot", "💰", PURPLE),
                           ("duel", "⚔", ORANGE), ("scratch", "🎫", TEAL)]:
    piece(f"activity_{name}", tile(80, color=color, face=emoji(glyph, 52)))

picture("served/posters/reef_riches.png", _stage(
    720, 380, (BLUE, TEAL), lettering("REEF RICHES", 84, GOLD, rim=WHITE, arc=10).at(360, 90),
    chest(170, opened=True).at(360, 236), emoji("🐠", 110).mirrored().at(140, 236), emoji("🐙", 110).at(580, 236),
    lettering("Dive in and match for treasure!", 30, WHITE).at(360, 346)))

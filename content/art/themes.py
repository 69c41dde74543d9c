"""What every theme has: its background, its emblem and title in the lobby, and for bingo its five balls."""

from kit import *


def title(theme):
    """360 x 150."""
    lines = theme.name.upper().replace(" ", "\n")
    words = lettering(lines, 62, [WHITE, GOLD], darker(theme.color, 0.66), lighter(theme.color, 0.25), arc=14)
    return canvas(360, 150, words.fitted(360, 150))


def poster(theme, width, height, emblem_y):
    """The emblem between two props, in the theme's landscape, in a gold frame."""
    frame = panel(width, height, theme.color, radius=34, line=7)
    window = box(width - 30, height - 30, WHITE, 25).moved(0, -1)
    side = min(width, height)
    _, middle, low = theme.sky
    sky, light = (middle, blend(middle, low), low), max(theme.sky, key=lambda color: sum(channels(color)))
    props = [
        emoji(glyph, side * 0.27).rotated(14 * lean).shadowed().at(width / 2 + lean * side * 0.3, emblem_y + side * 0.2)
        for glyph, lean in zip(theme.motif[1:], (-1, 1))
    ]
    view = canvas(
        width,
        height,
        scenery(sky, theme.landscape, seed=theme.id).scaled(height / 720),
        glow(side * 1.5, light, 0.9).at(None, emblem_y),
        rays(side * 1.25, lighter(light, 0.6), opacity=0.7).at(None, emblem_y),
        emoji(theme.motif[0], side * 0.56).outlined(WHITE, 3.5).shadowed(5, 6).at(None, emblem_y),
        props,
        [sparkle(size, GOLD).at(width * x, height * y) for x, y, size in ((0.18, 0.2, 34), (0.84, 0.26, 26))],
    )
    return stack(frame, view.clipped(window))


def slot_icon(theme):
    return stack(poster(theme, 240, 240, 96), title(theme).scaled(0.6).at(None, 184))


for theme in THEMES.values():
    with package(f"{theme.folder}_bg"):
        backdrop(f"{theme.folder}_bg", theme_scenery(theme))
with package("theme900_bg"):
    backdrop("theme900_bg", scenery((INDIGO, "#2c3aa8", "#38a4e0"), "clouds", ("⚡", "🔮", "⭐", "✨"), 900))
with package("theme901_bg"):
    backdrop("theme901_bg", scenery((INDIGO, VIOLET, "#e04a8c"), "city", ("🎰", "🍒", "🔔", "💎"), 901))

for theme in BINGO_THEMES:
    with package("lobby_icons"):
        piece(f"{theme.folder}_title", title(theme))
        piece(f"{theme.folder}_icon", poster(theme, 340, 380, 165))
    with package("lobby_icons", atlas="large"):
        piece(f"{theme.folder}_icon_large", poster(theme, 420, 420, 195))
    with package(theme.folder, atlas="balls"):
        # The third column of the nine-grid room holds the numbers of G.
        for column, letter in enumerate("BIGGO" if theme.id == 802 else "BINGO", 1):
            piece(f"{theme.folder}_icon{column:02d}", ball(112, COLUMN_COLORS[letter], letter=letter))

with package("lobby_icons_slot"):
    for theme in SLOT_THEMES:
        piece(f"{theme.folder}_title", title(theme))
        bitmap_style(f"bs_slots_lobby_icon{theme.id}", slot_icon(theme).scaled(4 / 3))
    for game, (name, like, motif) in {
        1: ("Lucky Cards", 501, ("🃏", "💰", "🍀")),
        2: ("Prize Wheel", 1002, ("🎡", "💰", "⭐")),
        3: ("Find Pairs", 1003, ("🔮", "💎", "💎")),
        4: ("Bonus Respin", 1001, ("🎰", "🍒", "🔔")),
    }.items():
        look = THEMES[like]
        piece(f"slots_lobby_icon{game:02d}", slot_icon(Theme(game, name, look.color, look.sky, "stage", motif)))
    coming = Theme(0, "Coming Soon", VIOLET, (NIGHT, INDIGO, VIOLET), "stage", ("🎁",))
    piece("slots_lobby_icon_comming_normal", slot_icon(coming).scaled(4 / 3))
    bitmap_style("bs_slots_lobby_icon_comming", "slots_lobby_icon_comming_normal")

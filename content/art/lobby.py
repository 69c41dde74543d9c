"""The lobby: top bar, room cards' trimmings, side bars and tab bar."""

from kit import *


def trough(width, height, rim=None):
    """A dark pill for white text."""
    edge = metal(rim) if rim else vertical((NIGHT, 0.9), (lighter(VIOLET, 0.4), 0.9))
    return box(width, height, vertical(darker(NIGHT, 0.3), INDIGO), height / 2, edge, 2.5)


def poster(color, picture, title):
    """A card of the size of a room's."""
    words = lettering(title, 54, [WHITE, GOLD], darker(color, 0.66), lighter(color, 0.25), arc=10)
    glints = [sparkle(size, GOLD).at(x, y) for x, y, size in ((58, 70, 34), (286, 96, 26), (270, 226, 20))]
    face = canvas(328, 368, picture.at(None, 150), words.fitted(min(words.width, 300), 130).at(None, 290), glints)
    return canvas(340, 380, tile(328, 368, color, face, radius=34).shadowed(2.4, 2.5, 0.55))


def fan(*pictures, reach=84):
    """One picture in front, and a smaller one leaning out on each side."""
    middle, *sides = pictures
    behind = [side.rotated(16 * lean).moved(lean * reach, 36) for side, lean in zip(sides, (-1, 1))]
    return canvas(300, 240, behind, middle)


# Top bar
nine_grid("ngs_lobby_purse", trough(64, 44), 24, 20)
nine_grid("ngs_lobby_tag", trough(48, 30, GOLD), 17, 13)
piece("lobby_badge", badge(44))
bitmap_style("bs_lobby_rank", round_button(72, PURPLE, emoji("🏆", 38)))
bitmap_style("bs_lobby_news", round_button(72, TEAL))
bitmap_style("bs_lobby_star", round_button(72, VIOLET))
megaphone = piece("lobby_megaphone", emoji("📣", 44))
clip("movie_clips/jiaobiao", delayed(0, wobble(megaphone, 1.0, 14), y=-11))
clip("movie_clips/ingame_sfx_1", pulse(halo(132, GOLD).faded(0.7), 1.6, 1.1, 0.25), twinkle(96, 96, 4, 1.6, sparkle(34)))

tick = badge(32, color=GREEN)
piece("lobby_head_chosen", canvas(96, 96, box(96, 96, None, 22, GREEN, 6), stack(tick, symbol("check", 20)).at(79, 79)))
nine_grid("ngs_lobby_slider_track", box(10, 24, SAND, 5), 4, 8)
nine_grid("ngs_lobby_slider", box(10, 24, AMBER, 5), 4, 8)

# Room cards
nine_grid("ngs_lobby_plaque", trough(64, 42, GOLD), 23, 19)
nine_grid("ngs_lobby_sign", box(64, 48, vertical(WHITE, CREAM), 24, metal(GOLD), 4), 26, 22)
piece("lobby_album", emoji("📒", 80))
piece("lobby_padlock", canvas(120, 120, disc(120, NIGHT).faded(0.55), padlock(80)))
piece("lobby_no_boosts", medallion(64, INDIGO, stack(bolt(36), emoji("🚫", 50))))
piece("lobby_coming_soon", poster(VIOLET, emoji("🎁", 170).outlined(WHITE, 3.5), "COMING\nSOON"))

# The clip is anchored to the right of the card's middle; the button belongs on its lower edge.
play_now = stack(button(232, 68, GREEN), lettering("PLAY NOW", 32, WHITE, darker(GREEN, 0.6)).moved(0, -3))
clip("movie_clips/playnow", delayed(0, pop(play_now, 0.4, stay=True), delayed(0.4, shine(play_now)), x=-120, y=46))

# Side bars
piece("lobby_frame", medallion(96, PINK))
for name, face in {"gift": emoji("🎁", 56), "gems": gem(60), "wheel": emoji("🎡", 58)}.items():
    bitmap_style(f"bs_lobby_{name}", canvas(96, 96, face.shadowed().moved(0, -3)))
bitmap_style("bs_lobby_tasks", medallion(96, BLUE, stack(emoji("📋", 54), coin(30).moved(18, 12)).moved(0, -3)))

# Tab bar
TABS = {
    "bingo": ("CLASSIC BINGO", BLUE, ball(66, RED, 7)),
    "special": ("SPECIAL ROOMS", PINK, emoji("🌟", 62)),
    "contests": ("TOURNAMENTS", RED, emoji("🏆", 60)),
    "slots": ("SLOT MACHINES", PURPLE, emoji("🎰", 58)),
    "stuff": ("MY STUFF", TEAL, emoji("🎒", 60)),
}
for name, (_, color, face) in TABS.items():
    bitmap_style(f"bs_lobby_tab_{name}", medallion(100, color, face))
for name, words in ({name: tab[0] for name, tab in TABS.items()} | {"boosts": "BOOSTS", "collections": "COLLECTIONS"}).items():
    piece(f"lobby_title_{name}", canvas(280, 56, lettering(words, 31, [WHITE, GOLD], darker(VIOLET, 0.66))))
piece("lobby_tab_light", box(132, 88, radial((GOLD, 0.75), (ORANGE, 0.3, 0.55), (ORANGE, 0), y=1, radius=0.55)))
picture("particles/select_light.png", halo(84, GOLD).faded(0.6))
piece("lobby_unlock_flag", bubble(230, 66))
shop_face = row(emoji("🛍️", 42), lettering("SHOP", 34, WHITE, darker(ORANGE, 0.6)), gap=10).moved(0, -3)
bitmap_style("bs_lobby_shop", stack(button(220, 72, ORANGE), shop_face))
piece("lobby_flash", box(128, 72, radial((WHITE, 0.55), (lighter(VIOLET, 0.6), 0.2), radius=0.7)))

bitmap_style("bs_lobby_entry_boosts", poster(BLUE, fan(bolt(170), emoji("🔮", 96), emoji("🚀", 96)), "BOOSTS"))
bitmap_style(
    "bs_lobby_entry_collections", poster(PINK, fan(emoji("📒", 160), emoji("🧸", 96), emoji("🐚", 96)), "COLLECTIONS")
)

# The photo that the local account service gives every bound account.
picture("served/photos/portrait.png", stack(box(128, 128, vertical(lighter(TEAL, 0.4), BLUE), 26), emoji("🧑‍🚀", 104)))

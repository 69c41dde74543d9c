"""Buttons, tabs, toggles, bars, badges and page dots."""

from kit import *

COLORS = {"green": GREEN, "blue": BLUE, "red": RED, "orange": ORANGE, "purple": PURPLE, "gold": "#ffbe1f", "grey": GREY}

for name, color in COLORS.items():
    for suffix, height, border in (("_small", 44, 18), ("", 64, 26), ("_large", 88, 30)):
        width = 2 * border + 12
        down = button(width, height, darker(color, 0.16))
        nine_grid(f"ngs_btn_{name}{suffix}", button(width, height, color), border, 0, down=down, auto=True)
    # As high as the highest bar: a nearly empty fill is cut at its art's height.
    nine_grid(f"ngs_bar_{name}", bar(40, 30, color), 15, 0)
    bitmap_style(f"bs_btn_round_{name}", round_button(80, color))

nine_grid("bs_btn_default", "btn_blue", 26, 0, down="btn_blue_down", auto=True)
nine_grid("ngs_formal_btn_a16", "btn_orange_small", 18, 0, auto=True)
nine_grid("ngs_formal_btn_a17", "btn_blue_small", 18, 0, auto=True)

for name in ("close", "check", "plus", "minus", "left", "right", "up", "down", "back", "menu", "info", "help"):
    color = {"close": RED, "check": GREEN, "plus": GREEN}.get(name, BLUE)
    bitmap_style(f"bs_btn_{name}", round_button(72, color, symbol(name, 34, WHITE, darker(color, 0.45))))
teeth = [box(7.5, 8, WHITE, 2).rotated(45 * index).moved(*at) for index, at in enumerate(around(8, 13))]
gear = canvas(36, 36, disc(25, None, WHITE, 7), teeth)
speech_mark = path(36, 36, "M10 5H26Q33 5 33 12V19Q33 26 26 26H17L9 33V26Q3 25 3 19V12Q3 5 10 5Z")
house = path(36, 36, "M18 3L33 17H29V31H22V21H14V31H7V17H3Z", WHITE, WHITE, 2)
for name, face in {"settings": gear, "chat": speech_mark, "home": house}.items():
    bitmap_style(f"bs_btn_{name}", round_button(72, PURPLE, face.outlined(darker(PURPLE, 0.45), 2)))

nine_grid("ngs_tab_on", tab(64, 60, "#ffbe1f"), 22, 0)
nine_grid("ngs_tab_off", tab(64, 60, "#6a3fc4"), 22, 0)

tick_box = stack(well(42, 42, WHITE, 11), box(42, 42, None, 11, metal(AMBER), 3)).padded(3)
bitmap_style("bs_slots_settings_btn_unchuck", tick_box)
bitmap_style("bs_slots_settings_btn_chuck", stack(tick_box, symbol("check", 36, GREEN, darker(GREEN, 0.5))))
bitmap_style("bs_check_off", "slots_settings_btn_unchuck")
bitmap_style("bs_check_on", "slots_settings_btn_chuck")

knob = disc(42, vertical(WHITE, SAND), darker(SAND, 0.45)).shadowed(1, 1.5)
bitmap_style("bs_switch_on", stack(well(112, 50, GREEN, 25), text("ON", 20).moved(-21, 1), knob.moved(30, 0)))
bitmap_style("bs_switch_off", stack(well(112, 50, GREY, 25), text("OFF", 20).moved(20, 1), knob.moved(-30, 0)))

nine_grid("ngs_bar_track", stack(well(48, 30, "#21134f", 15), box(48, 30, None, 15, metal(), 2)), 16, 0)
nine_grid("ngs_bar_track_light", well(48, 30, SAND, 15), 16, 0)

for name in ("red", "green", "blue", "orange"):
    nine_grid(f"ngs_badge_{name}", badge(36, 32, COLORS[name]), 16, 0)
piece("badge_new", badge(68, 32, RED, "NEW"))
piece("badge_alert", badge(32, 32, RED, "!"))

piece("formal_icon_a22", stack(glow(24, GOLD, 0.7), disc(16, metal(), darker(GOLD, 0.45), 1.2)))
piece("formal_icon_a23", disc(14, INDIGO, "#a48be0", 1.5).padded(5))

for direction in ("up", "down", "left", "right"):
    piece(f"arrow_{direction}", arrow(72, GOLD, direction))

spinner = [disc(5 + 0.6 * i, GOLD).faded(0.28 + 0.08 * i).moved(*at) for i, at in enumerate(around(10, 20))]
piece("bingo_loading_picture", canvas(54, 56, spinner))

"""The collections: each room's items, and the card that shows a set of them."""

from kit import *

# A room's items are numbered upwards from the key.
ITEMS = {
    1001: "🎈 🍿 🍭 🧸 🎪 🎠 🎡 🎢 🎩 🎯 🥁 🎆",
    1101: "🦁 🦒 🐘 🦓 🌴 🧭 🦏 🦛 🐆 🦩 ⛺ 📷",
    1201: "🚀 🪐 🛸 🌟 🌍 🔭 👽 🛰️ ☄️ 🤖 🌕 📡",
    1301: "🧁 🍬 🍩 🍦 🍪 🍫 🍰 🍮 🍯 🥞 🧇 🎂",
    1401: "🦜 🏴‍☠️ ⚓ 🗺️ 🗝️ 🏝️ ⛵ 🗡️ 🥥 📜 🏺 💍",
    1501: "🐰 🐣 🌷 🌼 🦋 🥕 🐑 🐞 🐝 🧺 🌈 👒",
    1601: "🐠 🐙 🐚 🦀 🐬 🐢 🐳 🐡 🦈 🦞 🦑 🤿",
    1701: "👑 💰 🎲 🔔 🎰 🃏 🏎️ 🎷 🕶️ ⌚ 🚁 💼",
    1801: "🧩 🦉 🍄 🦊 🌰 🍁 🦔 🦌 🐿️ 🌲 🐌 🔮",
}

with package("collection_icons"):
    for first, glyphs in ITEMS.items():
        for item, glyph in enumerate(glyphs.split(), first):
            piece(f"collection_{item}", emoji(glyph, 96).padded(4))

nine_grid("ngs_collection_back", panel(120, 120, lighter(GOLD, 0.8)), 44)
piece("collection_set", emoji("🗂️", 40))
piece("collection_prize", stack(rays(200, GOLD), chest(120, opened=True), sparkle(30).at(160, 50), sparkle(22).at(40, 70)))

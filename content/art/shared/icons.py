"""Money, rewards, ranks, balls and light."""

from kit import *

SIZE = 96


def boost(color, face):
    return tile(SIZE, SIZE, color, face)


def tagged(icon, words, color=WHITE):
    return canvas(SIZE, SIZE, icon.moved(-6, -7), lettering(words, 34, color, INDIGO).moved(14, 21))


experience = stack(gold_star(SIZE, BLUE), lettering("XP", 30, WHITE, darker(BLUE, 0.6)).moved(0, 5))
ticket = stack(
    path(92, 60, "M4 4H88V21A9 9 0 0 0 88 39V56H4V39A9 9 0 0 0 4 21Z", metal(), darker(GOLD, 0.55), 3),
    box(56, 38, vertical(lighter(RED, 0.15), darker(RED, 0.2)), 6, darker(RED, 0.5), 1.5),
    gold_star(32),
)
bingo_balls = canvas(
    SIZE, SIZE, ball(52, RED, "I").at(68, 34), ball(52, GREEN, "G").at(66, 68), ball(64, BLUE, "B").at(34, 52)
)

for name, art in {
    "formal_icon_a45": coin(SIZE),
    "formal_icon_b02": gem(SIZE),
    "formal_icon_b39": gem(SIZE, BLUE),
    "formal_icon_h42": gem(SIZE, RED),
    "formal_icon_a98": heap(gem(), 128, 2),
    "formal_icon_a16": experience,
    "formal_icon_a40": boost(PURPLE, bolt(68)),
    "formal_icon_a44": boost(TEAL, emoji("⏱️", 66)),
    "formal_icon_a93": boost(ORANGE, heap(coin(), 74, 2)),
    "formal_icon_a94": boost(BLUE, tagged(experience.scaled(0.66), "×2")),
    "formal_icon_a95": boost(GREEN, tagged(coin(58), "×2")),
    "formal_icon_a14": bingo_balls,
    "formal_icon_b14": bingo_balls,
    "formal_icon_b32": canvas(SIZE, SIZE, lettering("7", 84, RED, rim=GOLD)),
    "formal_icon_b33": chest(128),
    "formal_icon_b30": chest(128, RED),
    "formal_icon_h53": chest(128),
    "formal_icon_h39": canvas(SIZE, SIZE, ticket.rotated(-16).scaled(0.94)),
    "formal_icon_h56": symbol("equals", 48, GOLD, BROWN),
    "formal_icon_h57": symbol("plus", 48, GOLD, BROWN),
    "formal_icon_a97": arrow(40, GREEN),
    "formal_icon_a990": arrow(40, RED, "down"),
    "formal_icon_a71": symbol("close", SIZE, RED, WHITE),
    "label_n04": emoji("🕷️", 72).outlined(WHITE, 2),
    "label_n05": emoji("🕸️", 72).silhouette(SILVER).outlined(INDIGO, 1),
    "label_n06": emoji("🔥", 72),
    "icon_ingame_a009": medallion(72, BLUE, chest(50)),
    "icon_ingame_a0180": medallion(72, GREEN, emoji("🐣", 46)),
    "icon_coins": heap(coin(), 128),
    "icon_chest_open": chest(128, opened=True),
    "icon_star": gold_star(SIZE),
    "icon_star_empty": gold_star(SIZE, "#6f62a3"),
    "icon_bolt": bolt(SIZE),
    "icon_lock": padlock(SIZE),
    "icon_check": symbol("check", 64, GREEN, WHITE),
    "icon_gift": emoji("🎁", SIZE),
    "icon_trophy": emoji("🏆", SIZE),
    "icon_key": emoji("🔑", SIZE),
    "icon_clock": emoji("⏰", 64),
    "icon_players": emoji("👥", 48).silhouette(CREAM),
}.items():
    piece(name, art)


def hoard(holder, rows):
    return canvas(128, 128, holder.moved(-12, -12), heap(gem(), 84, rows).moved(18, 22))


GEM_OFFERS = [heap(gem(), 120, rows) for rows in (2, 3, 4)] + [
    hoard(emoji("💰", 92), 2),
    hoard(chest(100), 3),
    hoard(chest(100, opened=True), 3),
    hoard(chest(100, PURPLE, opened=True), 4),
    hoard(chest(100, RED, opened=True), 5),
]
# The shop names each offer's picture by its place in the list, with two digits; the later places show the largest hoard.
GEM_OFFER_PICTURES = [canvas(128, 128, art) for art in GEM_OFFERS]
for index in range(1, 100):
    piece(f"formal_icon_cash_{index:02d}", GEM_OFFER_PICTURES[min(index, len(GEM_OFFER_PICTURES)) - 1])


def medal(color, face=None):
    tail = path(26, 44, "M2 2H24V42L13 33L2 42Z", RED, darker(RED, 0.5))
    tails = [tail.rotated(-lean).at(48 + lean, 72) for lean in (-16, 16)]
    return canvas(SIZE, SIZE, tails, rosette(76, color, face).at(48, 40))


for rank, color in enumerate((GOLD, SILVER, BRONZE), 1):
    piece(f"formal_icon_rank_{rank:02d}", medal(color, lettering(str(rank), 38, WHITE, darker(color, 0.6))))
piece("formal_icon_rank_normal", rosette(88, PURPLE).padded(4))

for digit in range(1, 11):
    piece(f"formal_label_level_{digit:02d}", canvas(32, 44, lettering(str(digit % 10), 38, WHITE, INDIGO)).scaled(5))

for letter, color in COLUMN_COLORS.items():
    piece(f"ball_{letter.lower()}", ball(SIZE, color, letter))
piece("bingo_special_ball03", ball(SIZE, "#ffbe1f"))

piece("glow_white", glow(128))
piece("glow_gold", glow(128, GOLD))
piece("rays_gold", stack(rays(320, lighter(GOLD, 0.3)), glow(220, lighter(GOLD, 0.5), 0.8)))
piece("rays_white", rays(320, opacity=0.6))
piece("sparkle", sparkle(64, GOLD))

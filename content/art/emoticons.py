"""The chat's emoticons: clips of 40 x 40 about their centre, and the pieces "emoticon_<clip>" for a picker."""

from kit import *


def shake(art):
    return bone(art, key(0), [key(0.06 * step, x=2 * (-1) ** step) for step in range(1, 8)], key(0.5, x=0), key(1.2))


def hop(art):
    crouch = key(0.15, smooth, scale_x=1.08, scale_y=0.88, y=2)
    leap = key(0.4, ease_out, scale_x=0.96, scale_y=1.04, y=-5)
    return bone(art, key(0), crouch, leap, key(0.8, bounce, scale=1, y=0), key(1.2))


def sigh(art):
    return bob(art, 1.8, -3)


MOODS = {
    hop: "a🤑 gaoxin😆 kaixin😄 KX😁 go🏃 ok👌 yingdingle🏆 Money💰 Funny_Face😜 ON🙌 Snack_Time🍿 deyi😏",
    shake: "jingdaile😮 Angry😠 BZ🤚 cry😭 GJ🤯 OMG😱 Punch👊 ZK🤪 Devastated😫 Booo👎 Sick🤢 Heartbroken💔",
    wobble: "bye👋 hi🙋 cool😎 Dizzy😵 f023😈 hmm🤔 jiong😕 On_the_Phone📞 Oops🙊 TX🏳️ WG👀 WN🤷 yiwen❓ BS🙄 KBS⛏️",
    pulse: "Cutetmp🥰 feiwen😘 hug🤗 Shy😊 SMM😍 thanks💐 wushou🤝 yinxian👿 qidao🙏 xu🤫",
    sigh: "bishi😒 BX😔 GG😢 GZ😩 han😓 kun🥱 Relaxed😌 SJ😅 sleep😴",
}

for motion, entries in MOODS.items():
    for entry in entries.split():
        name = "".join(filter(str.isascii, entry))
        glyph = entry.removeprefix(name)
        clip(f"emotions/{name}", motion(emoji(glyph, 38)))
        piece(f"emoticon_{name}", emoji(glyph, 56))

/*
 * Lays out each pair of character and font size once and hands out the shared result.
 */
#include "game/custom_controls/rich_text/FontMgr.h"

#include "base/StringUtil.h"

FontMgr& FontMgr::getInstance()
{
    static FontMgr instance;
    return instance;
}

FontMgr::CharInfo FontMgr::getCharInfo(char32_t code, int fontSize)
{
    // A new key starts as a null pointer, and the reference lets the assignment below fill the
    // map's own entry.
    CharInfo& info = m_characters[{code, fontSize}];
    if (!info) {
        const engine::TextStyle style{.font = "Arial", .size = static_cast<float>(fontSize)};
        const std::string text = code == U'\n' ? "" : StringUtil::utf32to8({&code, 1});
        info = std::make_shared<engine::TextLayout>(engine::TextRenderer::getInstance().layout(text, style));
    }
    return info;
}

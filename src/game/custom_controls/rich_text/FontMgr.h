#pragma once

#include "engine/TextRenderer.h"

#include <map>
#include <memory>

/// The single characters that rich text is set from, shared by all rich labels.
class FontMgr {
public:
    /// Its size is the character's advance and the font's line.
    using CharInfo = std::shared_ptr<const engine::TextLayout>;

    static FontMgr& getInstance();

    bool initialize() { return true; }
    void terminate() { m_characters.clear(); }

    /// Never null.
    CharInfo getCharInfo(char32_t code, int fontSize);

private:
    FontMgr() = default;

    std::map<std::pair<char32_t, int>, CharInfo> m_characters;
};

#pragma once

#include "engine/Texture.h"

#include <string_view>
#include <unordered_map>

namespace engine {

/// A font whose glyphs are ready-made pictures on one image.
class BitmapFont final : public RefCounted {
public:
    struct Glyph {
        Rect rect;    ///< On the image.
        Vec2 offset;  ///< From the pen, at the top of the line, to the glyph's top-left corner; y down.
        float advance = 0;
    };

    /// Each file is read once. Null, with one log line, when it or its image is missing or malformed.
    [[nodiscard]] static Ref<BitmapFont> load(std::string_view path);
    /// Makes load() read its files again.
    static void clearCache();

    Texture& texture() const { return *m_texture; }
    float lineHeight() const { return m_lineHeight; }
    /// Null for a character that the font lacks.
    const Glyph* find(char32_t code) const;

private:
    BitmapFont() = default;

    static Ref<BitmapFont> read(std::string_view path);

    Ref<Texture> m_texture;
    float m_lineHeight = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine

#pragma once

#include "engine/TextStyle.h"
#include "engine/Texture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// One glyph, or one underline, of a laid-out text.
struct GlyphQuad {
    Ref<Texture> texture;  ///< A page of the glyph atlas, which all fonts and sizes share; there is seldom a second.
    Rect rect;             ///< Whole pixels from the top-left corner of the text's box, y down.
    Rect uv;               ///< (uv.x, uv.y) belongs to the top-left corner.
};

/// A text as quads. It stays valid for ever, also over a lost context.
struct TextLayout {
    Size size;
    std::vector<GlyphQuad> quads;
};

/// Sets UTF-8 text in white, so that a tint gives it its colour. Each glyph is rasterised once per font and size.
///
/// measure(), layout() and toTexture() agree on the size. Blanks count, so a single one has its advance for a width. An
/// empty text has size 0, and so has any text when no font can be loaded, which is logged once.
class TextRenderer {
public:
    static TextRenderer& getInstance();

    /// Rasterises nothing.
    Size measure(std::string_view text, const TextStyle& style);

    /// Quads on the glyph atlas: the way to draw many texts in one call, and texts that change often.
    TextLayout layout(std::string_view text, const TextStyle& style);
    /// The same in place of what `into` held, keeping its memory: a text that changes often allocates nothing once its
    /// glyphs have had room.
    void layout(std::string_view text, const TextStyle& style, TextLayout& into);

    /// The text as a texture of its own, shared with the holders of an equal one. Null for a text of size 0, or one
    /// too large for a texture.
    Ref<Texture> toTexture(std::string_view text, const TextStyle& style);

    uint64_t rasterizedGlyphCount() const;

    /// Forgets all fonts and glyphs. Layouts and textures that were handed out stay valid.
    void clear();

private:
    struct Caches;

    TextRenderer();
    ~TextRenderer();

    Image paint(std::string_view text, const TextStyle& style);

    std::unique_ptr<Caches> m_caches;
};

}  // namespace engine

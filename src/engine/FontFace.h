#pragma once

#include "engine/Image.h"
#include "engine/SpriteFrame.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

/// An outline font at one size, with the glyphs that have been asked for. All lengths are whole pixels, y down.
class FontFace {
public:
    struct Glyph {
        Image picture;  ///< White, with a clear border for the texture filter to fade into. Empty for a blank.
        Vec2 offset;    ///< From the pen, at the top of the line, to the picture's top-left corner.
        Ref<SpriteFrame> inAtlas;
    };

    /// Null when `file` is no outline font.
    [[nodiscard]] static std::unique_ptr<FontFace> open(std::shared_ptr<const std::string> file, float size,
                                                        bool italic);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    float lineHeight() const { return m_lineHeight; }
    /// How far slanted glyphs reach beyond their advance.
    float overhang() const { return m_overhang; }
    /// The line under a text of that width, from the top-left corner of the text's line.
    Rect underline(float width) const;

    /// Neither rasterises anything.
    float advance(char32_t code) { return metrics(code).advance; }
    float kerning(char32_t previous, char32_t code);

    /// Rasterised on the first call for `code`.
    Glyph& glyph(char32_t code);
    size_t rasterizedCount() const { return m_glyphs.size(); }

private:
    struct Metrics {
        uint32_t index = 0;
        float advance = 0;
    };

    FontFace(std::shared_ptr<const std::string> file, FT_FaceRec_* face, float size, bool italic);

    const Metrics& metrics(char32_t code);
    Glyph rasterize(char32_t code);

    std::shared_ptr<const std::string> m_file;
    FT_FaceRec_* m_face;
    float m_size;
    float m_ascent;
    float m_lineHeight;
    float m_overhang = 0;
    std::unordered_map<char32_t, Metrics> m_metrics;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine

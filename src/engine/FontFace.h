#pragma once

#include "engine/Image.h"
#include "engine/SpriteFrame.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_SizeRec_;

namespace engine {

/// An outline font file, read and made ready once for all the sizes that it is set in: making it ready costs more than
/// a page of text does.
class FontFile {
public:
    /// Null when `bytes` are no outline font.
    [[nodiscard]] static std::shared_ptr<FontFile> open(std::string bytes);
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

private:
    friend class FontFace;

    explicit FontFile(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::string m_bytes;  ///< Read by the face for as long as it lives.
    FT_FaceRec_* m_face = nullptr;
};

/// An outline font at one size, with the glyphs that have been asked for. All lengths are whole pixels, y down.
///
/// The faces of one file share it: each one puts its own size and slant in force before it asks the file anything.
class FontFace {
public:
    struct Glyph {
        Image picture;  ///< White, with a clear border for the texture filter to fade into. Empty for a blank.
        Vec2 offset;    ///< From the pen, at the top of the line, to the picture's top-left corner.
        Ref<SpriteFrame> inAtlas;
    };

    /// Null when the file cannot be set at that size.
    [[nodiscard]] static std::unique_ptr<FontFace> open(std::shared_ptr<FontFile> file, float size, bool italic);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    float lineHeight() const { return m_lineHeight; }
    /// How far slanted glyphs reach beyond their advance.
    float overhang() const { return m_overhang; }
    /// The line under a text of that width, from the top-left corner of the text's line.
    Rect underline(float width) const;

    /// Neither rasterises anything. Both are asked for every character each time a text is set, and remembered.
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

    FontFace(std::shared_ptr<FontFile> file, FT_SizeRec_* size, float pixels, bool italic);

    /// The file's face with this face's size and slant in force.
    FT_FaceRec_* use();
    const Metrics& metrics(char32_t code);
    Glyph rasterize(char32_t code);

    std::shared_ptr<FontFile> m_file;
    FT_SizeRec_* m_ftSize;
    bool m_italic;
    float m_size;
    float m_ascent;
    float m_lineHeight;
    float m_overhang = 0;
    std::unordered_map<char32_t, Metrics> m_metrics;
    std::unordered_map<uint64_t, float> m_kerning;  ///< By the pair's codes, the first in the upper half.
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine

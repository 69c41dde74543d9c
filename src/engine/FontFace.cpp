/*
 * Turns the characters of an outline font into pixel metrics and white pictures, by way of
 * FreeType. FontFile owns the bytes and the FreeType face; a FontFace adds a size object of its
 * own and caches metrics, kerning and glyphs. The active size and the transform are state of the
 * shared FreeType face, so use() has to come before any call that depends on them. Nothing here
 * locks, so the faces of one file must not be used from two threads at once.
 */
#include "engine/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftsizes.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kOne26Dot6 = 64;
constexpr float kOne16Dot16 = 65536;
constexpr float kSlant = 0.2f;
constexpr float kCapHeightPerEm = 0.72f;
constexpr float kUnderlineDropPerEm = 0.08f;
constexpr float kUnderlineThicknessPerEm = 0.07f;
constexpr int kBorder = 1;

FT_Library library()
{
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

bool isControl(char32_t code)
{
    return code < U' ';
}

}  // namespace

std::shared_ptr<FontFile> FontFile::open(std::string bytes)
{
    std::shared_ptr<FontFile> file(new FontFile(std::move(bytes)));
    // FreeType does not copy the bytes, so they are moved into the file first and must stay
    // unchanged until the face is gone.
    if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(file->m_bytes.data()),
                           static_cast<FT_Long>(file->m_bytes.size()), 0, &file->m_face) != 0) {
        file->m_face = nullptr;
        return nullptr;
    }
    // Returning here drops the file, whose destructor releases the face.
    if (!FT_IS_SCALABLE(file->m_face))
        return nullptr;
    return file;
}

FontFile::~FontFile()
{
    if (m_face)
        FT_Done_Face(m_face);
}

std::unique_ptr<FontFace> FontFace::open(std::shared_ptr<FontFile> file, float size, bool italic)
{
    FT_Face face = file->m_face;
    FT_Size ftSize = nullptr;
    if (FT_New_Size(face, &ftSize) != 0)
        return nullptr;
    // FT_Set_Char_Size() changes the active size, so the new one is activated first. At 72 dpi a
    // point is a pixel: size 20 is passed as 1280, in 64ths.
    if (FT_Activate_Size(ftSize) != 0 || FT_Set_Char_Size(face, 0, std::lround(size * kOne26Dot6), 72, 72) != 0) {
        FT_Done_Size(ftSize);
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(file), ftSize, size, italic));
}

FontFace::FontFace(std::shared_ptr<FontFile> file, FT_SizeRec_* size, float pixels, bool italic)
    : m_file(std::move(file)), m_ftSize(size), m_italic(italic), m_size(pixels)
{
    const FT_Face face = m_file->m_face;
    const float pixelsPerUnit = pixels / face->units_per_EM;
    // At 20 pixels, with a height of 1.2 em and an ascender of 0.9 em, the line is 24 high and the
    // ascent is max(18, (24 + 14.4) / 2) = 19.2, rounded to 19.
    m_lineHeight = std::round(face->height * pixelsPerUnit);
    // The gap between lines is shared out so that capitals and digits look centred in whatever their line is centred
    // in.
    m_ascent = std::round(std::max(face->ascender * pixelsPerUnit, (m_lineHeight + pixels * kCapHeightPerEm) / 2));
    if (italic)
        m_overhang = std::round(pixels * kCapHeightPerEm * kSlant);
}

FontFace::~FontFace()
{
    // m_file is released only after this body, so the face that the size belongs to still exists.
    FT_Done_Size(m_ftSize);
}

FT_FaceRec_* FontFace::use()
{
    const FT_Face face = m_file->m_face;
    FT_Activate_Size(m_ftSize);
    if (m_italic) {
        const auto fixed = [](float value) { return static_cast<FT_Fixed>(value * kOne16Dot16); };
        FT_Matrix shear{fixed(1), fixed(kSlant), 0, fixed(1)};
        FT_Set_Transform(face, &shear, nullptr);
    } else {
        // The transform stays on the shared face, so an upright font has to clear what an italic
        // one left there.
        FT_Set_Transform(face, nullptr, nullptr);
    }
    return face;
}

Rect FontFace::underline(float width) const
{
    const float thickness = std::max(1.f, std::round(m_size * kUnderlineThicknessPerEm));
    // The line is kept inside the text's line. With size 20, ascent 19 and line height 24 it is 1
    // thick, and its top is min(19 + 2, 24 - 1) = 21.
    const float top = std::min(m_ascent + std::ceil(m_size * kUnderlineDropPerEm), m_lineHeight - thickness);
    return {0, top, width, thickness};
}

float FontFace::kerning(char32_t previous, char32_t code)
{
    if (isControl(previous))
        return 0;
    const auto [entry, isNew] = m_kerning.try_emplace(uint64_t{previous} << 32 | code);
    // A failed lookup leaves 0 in the cache and is not tried again.
    if (isNew) {
        FT_Vector shift{};
        if (FT_Get_Kerning(use(), metrics(previous).index, metrics(code).index, FT_KERNING_UNFITTED, &shift) == 0)
            entry->second = std::round(static_cast<float>(shift.x) / kOne26Dot6);
    }
    return entry->second;
}

FontFace::Glyph& FontFace::glyph(char32_t code)
{
    // References into an unordered_map survive later insertions, so a caller may hold one glyph
    // while it asks for others.
    const auto [entry, isNew] = m_glyphs.try_emplace(code);
    if (isNew)
        entry->second = rasterize(code);
    return entry->second;
}

const FontFace::Metrics& FontFace::metrics(char32_t code)
{
    const auto [entry, isNew] = m_metrics.try_emplace(code);
    // Control characters keep index 0 and advance 0, so a line break takes no width.
    if (isNew && !isControl(code)) {
        const FT_Face face = use();
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_HINTING, &advance);
        entry->second = {index, std::round(static_cast<float>(advance) / kOne16Dot16)};
    }
    return entry->second;
}

FontFace::Glyph FontFace::rasterize(char32_t code)
{
    if (isControl(code))
        return {};
    const FT_UInt index = metrics(code).index;
    const FT_Face face = use();
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    const auto width = static_cast<int>(slot.bitmap.width);
    const auto height = static_cast<int>(slot.bitmap.rows);
    if (width == 0 || height == 0)
        return {};

    Image picture(width + 2 * kBorder, height + 2 * kBorder);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are pitch bytes apart, which may be more than the width.
            const uint8_t coverage = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
            // Coverage goes into the colour as well as the alpha, which makes this premultiplied
            // white.
            picture.at(x + kBorder, y + kBorder) = {coverage, coverage, coverage, coverage};
        }
    }
    // FreeType measures bitmap_top upwards from the baseline. With ascent 19 and bitmap_top 14 the
    // picture starts at y = 19 - 15 = 4, and its first glyph row, below the border, at 5.
    const Vec2 offset{static_cast<float>(slot.bitmap_left - kBorder),
                      m_ascent - static_cast<float>(slot.bitmap_top + kBorder)};
    return {std::move(picture), offset, nullptr};
}

}  // namespace engine

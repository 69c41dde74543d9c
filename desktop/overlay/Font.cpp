#include "desktop/overlay/Font.h"

#include "base/LogUtil.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace desktop {
namespace {

constexpr int kSubpixels = 64;
constexpr int kCapitalHeightPercent = 72;

}  // namespace

Font::Font(const std::string& file, int pixelSize) : m_pixelSize(pixelSize)
{
    if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, file.c_str(), 0, &m_face) != 0)
        LogUtil::error("cannot load the font %s", file);
    else
        FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize));
}

Font::~Font()
{
    FT_Done_FreeType(m_library);
}

int Font::widthOf(std::u32string_view text) const
{
    int width = 0;
    for (const char32_t character : text)
        width += advanceOf(character);
    return width;
}

size_t Font::countFitting(std::u32string_view text, int width) const
{
    size_t count = 0;
    while (count < text.size() && (width -= advanceOf(text[count])) >= 0)
        ++count;
    return count;
}

void Font::draw(Canvas& canvas, int x, int middleY, std::u32string_view text, Rgb color) const
{
    const int baseline = middleY + m_pixelSize * kCapitalHeightPercent / 200;
    for (const char32_t character : text) {
        if (!m_face || FT_Load_Char(m_face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            continue;
        const FT_GlyphSlotRec& glyph = *m_face->glyph;
        for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
            for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
                const float coverage = glyph.bitmap.buffer[row * glyph.bitmap.pitch + column] / 255.0f;
                canvas.blend(x + glyph.bitmap_left + column, baseline - glyph.bitmap_top + row, color, coverage);
            }
        }
        x += static_cast<int>(glyph.advance.x / kSubpixels);
    }
}

int Font::advanceOf(char32_t character) const
{
    if (!m_face || FT_Load_Char(m_face, character, FT_LOAD_TARGET_LIGHT) != 0)
        return 0;
    return static_cast<int>(m_face->glyph->advance.x / kSubpixels);
}

}  // namespace desktop

/*
 * Loads bitmap fonts from an XML sheet with its image and shares one object per path. A request
 * goes to the map first and to read() only on a miss. A failed load is not remembered, so the next
 * request tries the file again. Emptying the cache drops only its own references; a font that a
 * node still holds lives on.
 */
#include "engine/BitmapFont.h"

#include "base/Xml.h"
#include "engine/Files.h"
#include "engine/ImageSheet.h"
#include "engine/Immortal.h"

#include <map>

namespace engine {
namespace {

constexpr std::string_view kKind = "bitmap font";

using FontsByPath = std::map<std::string, Ref<BitmapFont>, std::less<>>;

FontsByPath& loadedFonts()
{
    static Immortal<FontsByPath> fonts = new FontsByPath;
    return *fonts;
}

}  // namespace

Ref<BitmapFont> BitmapFont::load(std::string_view path)
{
    if (const auto found = loadedFonts().find(path); found != loadedFonts().end())
        return found->second;
    Ref<BitmapFont> font = read(path);
    if (font)
        loadedFonts().emplace(path, font);
    return font;
}

void BitmapFont::clearCache()
{
    loadedFonts().clear();
}

const BitmapFont::Glyph* BitmapFont::find(char32_t code) const
{
    // The pointer leads into the font's own map, so the caller must keep the font alive while
    // using it.
    const auto found = m_glyphs.find(code);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

Ref<BitmapFont> BitmapFont::read(std::string_view path)
{
    const auto sheet = ImageSheet::load(kKind, path, "font");
    if (!sheet)
        return nullptr;

    auto font = Ref<BitmapFont>::adopt(new BitmapFont);
    font->m_texture = sheet->texture();
    font->m_lineHeight = Xml::getFloat(sheet->root(), "lineHeight");
    // Faults are gathered here and not returned at once, so that many bad glyphs give one log
    // line. A single bad one rejects the whole font.
    bool sound = font->m_lineHeight > 0;
    for (const TiXmlElement* element : Xml::children(sheet->root(), "glyph")) {
        const int32_t code = Xml::getInt(element, "code");
        const auto rect = sheet->readRect(element);
        sound = sound && code > 0 && rect;
        // Entries with a fault are stored too, but go away with the rejected font. Of two glyphs
        // with the same code the later wins.
        font->m_glyphs[static_cast<char32_t>(code)] = {rect.value_or(Rect{}),
                                                       {Xml::getFloat(element, "left"), Xml::getFloat(element, "top")},
                                                       Xml::getFloat(element, "advance")};
    }
    if (!sound) {
        logUnusableFile(kKind, path);
        return nullptr;
    }
    return font;
}

}  // namespace engine

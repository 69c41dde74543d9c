/*
 * Breaks a text into lines, then places its glyphs and underlines either as quads on a shared
 * atlas or as pixels in an image of its own. TextBlock does the breaking and placing for both,
 * which is why measure(), layout() and toTexture() agree. The fonts, atlas, finished textures and
 * line buffers live together in Caches, so clear() replaces them in one step. The blocks share one
 * set of line buffers, so a block must be finished with before the next is made.
 */
#include "engine/TextRenderer.h"

#include "base/StringUtil.h"
#include "engine/FontLibrary.h"
#include "engine/GlyphAtlas.h"
#include "engine/Immortal.h"
#include "engine/LineBreaker.h"

#include <algorithm>

namespace engine {
namespace {

/// How many textures that nobody holds may gather before they are dropped.
constexpr size_t kSpareTextures = 64;
constexpr Rgba8 kInk{255, 255, 255, 255};

/// The characters and lines of a text being set. They keep their memory from text to text, so that setting one
/// allocates nothing once they have had room for it. Only one block at a time may use them.
struct LineBuffers {
    std::u32string codes;
    std::vector<TextLine> lines;
};

/// A text broken into lines.
class TextBlock {
public:
    /// Without a face the block is empty. It holds what it needs in `buffers` while it lives.
    TextBlock(std::string_view text, const TextStyle& style, FontFace* face, LineBuffers& buffers)
        : m_style(style), m_face(face), m_lines(buffers.lines)
    {
        std::u32string& codes = buffers.codes;
        codes.clear();
        m_lines.clear();
        if (face)
            StringUtil::utf8to32(text, codes);
        if (codes.empty())
            return;
        const bool wraps = style.wrapWidth > 0;
        // The overhang is kept free at the end of a line: a wrap width of 100 with an overhang of
        // 4 leaves 96. The minimum of 1 keeps the room positive in a very narrow box, as 0 is what
        // an unwrapped text passes.
        const float room = wraps ? std::max(1.f, style.wrapWidth - face->overhang()) : 0;
        breakLines(
            codes, room,
            [face](char32_t previous, char32_t code) { return face->kerning(previous, code) + face->advance(code); },
            m_lines);
        // A wrapped box keeps the requested width even if its lines are shorter, rounded up to
        // whole pixels: 100.5 gives 101. Otherwise the overhang is added to the longest line.
        m_size = {wraps ? std::ceil(style.wrapWidth) : widestLine(m_lines) + face->overhang(),
                  face->lineHeight() * static_cast<float>(m_lines.size())};
    }
    TextBlock(const TextBlock&) = delete;

    Size size() const { return m_size; }

    /// Calls `onGlyph(glyph, topLeft)` and `onUnderline(rect)` for everything that has ink.
    void place(auto onGlyph, auto onUnderline) const
    {
        Vec2 pen;
        for (const TextLine& line : m_lines) {
            // Lines are aligned in the width without the overhang, the same room they were broken
            // for.
            pen.x = line.indent(m_style.align, m_size.width - m_face->overhang());
            if (m_style.underline && line.width > 0) {
                const Rect rule = m_face->underline(line.width);
                onUnderline(Rect{pen.x + rule.x, pen.y + rule.y, rule.width, rule.height});
            }
            // Starts anew on each line, so that no kerning reaches across a line break.
            char32_t previous = 0;
            for (const char32_t code : line.text) {
                // Kerning goes before the glyph and the advance after it, the same sum that the
                // constructor gave breakLines() for measuring. The two must stay alike, or lines
                // would no longer fit their box.
                pen.x += m_face->kerning(std::exchange(previous, code), code);
                // A blank has no picture: it moves the pen but calls nothing.
                if (FontFace::Glyph& glyph = m_face->glyph(code); !glyph.picture.empty())
                    onGlyph(glyph, pen + glyph.offset);
                pen.x += m_face->advance(code);
            }
            pen.y += m_face->lineHeight();
        }
    }

private:
    // The style and the buffers are borrowed, so both must outlive the block.
    const TextStyle& m_style;
    FontFace* m_face;
    std::vector<TextLine>& m_lines;
    Size m_size;
};

Image solidImage(Size size)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    std::fill_n(&image.at(0, 0), image.width() * image.height(), kInk);
    return image;
}

/// Lays white ink over white ink, as blending would, and clips it at the canvas.
void stamp(Image& canvas, const Image& ink, Vec2 topLeft)
{
    const auto left = static_cast<int>(topLeft.x);
    const auto top = static_cast<int>(topLeft.y);
    // Clips to the overlap of ink and canvas. With `left` at -2, x starts at 0 and reads the ink's
    // column 2.
    for (int y = std::max(0, top); y < std::min(canvas.height(), top + ink.height()); ++y) {
        for (int x = std::max(0, left); x < std::min(canvas.width(), left + ink.width()); ++x) {
            const int over = ink.at(x - left, y - top).a;
            // Coverage is over + under * (1 - over) in 8 bits, where adding 127 rounds to nearest:
            // 128 over 128 gives 128 + 64 = 192. The result cannot exceed 255.
            const auto coverage = static_cast<uint8_t>(over + (canvas.at(x, y).a * (255 - over) + 127) / 255);
            // White with premultiplied alpha has four equal components.
            canvas.at(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
}

}  // namespace

struct TextRenderer::Caches {
    FontLibrary fonts;
    GlyphAtlas atlas;
    Ref<SpriteFrame> solid;  ///< A patch of ink on the atlas, from whose centre underlines are drawn.
    std::map<std::pair<std::string, TextStyle>, Ref<Texture>> textures;
    size_t textureLimit = kSpareTextures;
    LineBuffers lines;
};

TextRenderer::TextRenderer() : m_caches(std::make_unique<Caches>()) {}

TextRenderer::~TextRenderer() = default;

TextRenderer& TextRenderer::getInstance()
{
    static Immortal<TextRenderer> instance = new TextRenderer;
    return *instance;
}

Size TextRenderer::measure(std::string_view text, const TextStyle& style)
{
    return TextBlock(text, style, m_caches->fonts.faceFor(style), m_caches->lines).size();
}

TextLayout TextRenderer::layout(std::string_view text, const TextStyle& style)
{
    TextLayout result;
    layout(text, style, result);
    return result;
}

void TextRenderer::layout(std::string_view text, const TextStyle& style, TextLayout& into)
{
    Caches& caches = *m_caches;
    const TextBlock block(text, style, caches.fonts.faceFor(style), caches.lines);
    into.size = block.size();
    into.quads.clear();
    block.place(
        [&](FontFace::Glyph& glyph, Vec2 topLeft) {
            // The frame is stored in the font's glyph, so later texts reuse its place in the
            // atlas.
            if (!glyph.inAtlas)
                glyph.inAtlas = caches.atlas.add(glyph.picture);
            // A glyph that got no frame is left out, while place() still advances the pen, so the
            // others keep their positions.
            if (const SpriteFrame* frame = glyph.inAtlas.get()) {
                const auto [width, height] = frame->rect().size();
                into.quads.push_back({frame->texture(), {topLeft.x, topLeft.y, width, height}, frame->uv()});
            }
        },
        [&](const Rect& rule) {
            // The patch is made at the first underline and shared by later ones.
            if (!caches.solid)
                caches.solid = caches.atlas.add(solidImage({3, 3}));
            const Vec2 center = caches.solid->uv().center();
            // A uv of zero size stretches a single point over the whole rule. The centre of a 3 by
            // 3 patch has ink all around it, so linear filtering picks up nothing from its
            // neighbours on the atlas.
            into.quads.push_back({caches.solid->texture(), rule, {center.x, center.y, 0, 0}});
        });
}

Ref<Texture> TextRenderer::toTexture(std::string_view text, const TextStyle& style)
{
    auto& textures = m_caches->textures;
    // Owns a copy of the text, since both the map entry and the repainting closure outlive the
    // caller's view.
    const std::pair key(std::string(text), style);
    if (const auto found = textures.find(key); found != textures.end())
        return found->second;

    Image image = paint(text, style);
    // An empty result is not remembered, so asking again paints again.
    if (image.empty())
        return nullptr;
    if (textures.size() >= m_caches->textureLimit) {
        // A count of 1 means that the map alone holds the texture. The next sweep waits for 64
        // more entries than survive this one: if 40 of 64 are still held, the limit becomes 104,
        // so a sweep is not repeated at each new text.
        std::erase_if(textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
        m_caches->textureLimit = textures.size() + kSpareTextures;
    }
    // The closure reaches the caches through `this` when it runs, so it can still repaint after
    // clear() has replaced them.
    return textures[key] = makeRef<Texture>(std::move(image), [this, key] { return paint(key.first, key.second); });
}

uint64_t TextRenderer::rasterizedGlyphCount() const
{
    return m_caches->fonts.rasterizedGlyphCount();
}

void TextRenderer::clear()
{
    m_caches = std::make_unique<Caches>();
}

Image TextRenderer::paint(std::string_view text, const TextStyle& style)
{
    const TextBlock block(text, style, m_caches->fonts.faceFor(style), m_caches->lines);
    const auto [width, height] = block.size();
    // Tested before the canvas is allocated. The empty image makes toTexture() return null.
    if (std::max(width, height) > Image::kMaxSide)
        return {};

    Image canvas(static_cast<int>(width), static_cast<int>(height));
    block.place([&](const FontFace::Glyph& glyph, Vec2 topLeft) { stamp(canvas, glyph.picture, topLeft); },
                [&](const Rect& rule) { stamp(canvas, solidImage(rule.size()), rule.origin()); });
    return canvas;
}

}  // namespace engine

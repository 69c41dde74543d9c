/*
 * Turns a text into one quad per known glyph and draws them all together. The layout is made in
 * setText() and kept, so drawing only has to refresh the alpha.
 */
#include "engine/BitmapTextNode.h"

#include "base/StringUtil.h"
#include "engine/LineBreaker.h"

namespace engine {

Ref<BitmapTextNode> BitmapTextNode::create(std::string_view text, std::string_view fontPath, float lineWidth,
                                           TextAlign align)
{
    Ref<BitmapFont> font = BitmapFont::load(fontPath);
    if (!font)
        return nullptr;
    auto node = Ref<BitmapTextNode>::adopt(new BitmapTextNode(std::move(font), lineWidth, align));
    node->setText(text);
    return node;
}

BitmapTextNode::BitmapTextNode(Ref<BitmapFont> font, float lineWidth, TextAlign align)
    : m_font(std::move(font)), m_lineWidth(lineWidth), m_align(align)
{
    setAnchor({0.5f, 0.5f});
}

void BitmapTextNode::setText(std::string_view text)
{
    m_text = text;
    const std::u32string codes = StringUtil::utf8to32(m_text);
    // A missing glyph counts as 0 wide, in line with the loop below that skips it; otherwise the
    // measured and the drawn widths would differ.
    const auto lines = breakLines(codes, m_lineWidth, [this](char32_t, char32_t code) {
        const BitmapFont::Glyph* glyph = m_font->find(code);
        return glyph ? glyph->advance : 0;
    });
    // Set before the quads are built, because the layout reads the height and width back from
    // size().
    setSize({widestLine(lines), m_font->lineHeight() * static_cast<float>(lines.size())});

    m_quads.clear();
    // Lines are laid from the top down with y pointing up: two lines of height 20 have their tops
    // at 40 and 20.
    float top = size().height;
    for (const TextLine& line : lines) {
        float pen = line.indent(m_align, size().width);
        for (const char32_t code : line.text) {
            const BitmapFont::Glyph* glyph = m_font->find(code);
            if (!glyph)
                continue;
            const auto [width, height] = glyph->rect.size();
            // The glyph offset points down, so it is subtracted: top 40, offset 3 and height 12
            // put the lower edge at 25.
            m_quads.push_back(Quad::make({pen + glyph->offset.x, top - glyph->offset.y - height, width, height},
                                         m_font->texture().toUv(glyph->rect), kWhite));
            pen += glyph->advance;
        }
        top -= m_font->lineHeight();
    }
}

void BitmapTextNode::draw()
{
    // Done at each draw, so a fade needs no new layout.
    for (Quad& quad : m_quads)
        quad.bottomLeft.color.a = quad.bottomRight.color.a = quad.topLeft.color.a = quad.topRight.color.a = alpha();
    drawQuads(m_quads, m_font->texture(), Blend::Premultiplied);
}

}  // namespace engine

/*
 * Lays a text out once when it is set, then turns the stored layout into quads at each draw. The
 * node takes its size from the layout, and the colour is applied in draw(), so a new tint needs no
 * new layout.
 */
#include "engine/TextNode.h"

#include "engine/Quad.h"

namespace engine {

TextNode::TextNode(std::string_view text, TextStyle style) : m_style(std::move(style))
{
    setAnchor({0.5f, 0.5f});
    setText(text);
}

void TextNode::setText(std::string_view text)
{
    m_text = text;
    m_layout = TextRenderer::getInstance().layout(m_text, m_style);
    setSize(m_layout.size);
}

void TextNode::draw()
{
    const Color color = m_color * Color{1, 1, 1, alpha()};
    const std::vector<GlyphQuad>& glyphs = m_layout.quads;
    std::vector<Quad> quads;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [texture, rect, uv] = glyphs[i];
        // The layout measures y downwards and the node upwards: in a box 20 high, a glyph at y 3
        // with height 10 ends at 13, so its quad starts at 7.
        quads.push_back(Quad::make({rect.x, m_layout.size.height - rect.maxY(), rect.width, rect.height}, uv, color));
        // Draws at the last glyph or before a change of texture. The end is tested first, which
        // keeps glyphs[i + 1] in range.
        if (i + 1 == glyphs.size() || glyphs[i + 1].texture != texture) {
            drawQuads(quads, *texture, Blend::Premultiplied);
            quads.clear();
        }
    }
}

}  // namespace engine

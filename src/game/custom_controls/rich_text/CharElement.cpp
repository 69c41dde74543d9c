#include "game/custom_controls/rich_text/CharElement.h"

#include "ui/render/UiRenderer.h"
#include "ui/resources/ColorStyle.h"

#include <algorithm>
#include <cmath>

namespace {

// Markup may come from another player.
constexpr int kLargestFontSize = 100;

}  // namespace

CharElement::CharElement(char32_t code, int fontSize, const ColorStyle& color) : m_code(code), m_color(color)
{
    const int size = std::clamp(fontSize, 1, kLargestFontSize);
    m_glyph = FontMgr::getInstance().getCharInfo(m_code, size);
    m_size = {m_glyph->size.width, static_cast<float>(size)};
}

void CharElement::render(Point origin, IStyle::STATE state) const
{
    // The font's line is higher than the font size, and overhangs the element equally on both sides.
    const Point offset{m_position.x, m_position.y + (m_size.height - m_glyph->size.height) / 2};
    UiRenderer::getInstance().drawText(*m_glyph, origin + Point{std::floor(offset.x), std::floor(offset.y)}, 1,
                                       m_color.getColor(state));
}

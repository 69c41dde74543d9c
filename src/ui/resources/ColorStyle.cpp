#include "ui/resources/ColorStyle.h"

#include "base/Xml.h"
#include "ui/render/UiRenderer.h"

bool ColorStyle::fromXml(const TiXmlElement& element)
{
    const uint32_t normal = Xml::getHex(stateElement(element, 0), "value", 0xffffff);
    for (size_t state = 0; state < kNumStates; ++state)
        m_colors[state] = Color::fromRgb(Xml::getHex(stateElement(element, state), "value", normal));
    return true;
}

void ColorStyle::render(Point topLeft, Size size, STATE state) const
{
    // Through the renderer, not past it: the fill takes the window's tint, alpha and colour transform like everything
    // else the window draws, so a window that fades or flashes does so whole.
    UiRenderer::getInstance().fillRect(makeRect(topLeft, size), getColor(state));
}

#include "ui/resources/ColorStyle.h"

#include "base/Xml.h"
#include "engine/Graphics.h"
#include "ui/CoordinateUtil.h"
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
    // Filled by the engine, past the renderer: like an attached node, the colour shows as listed whatever the window's
    // tint, alpha or colour transform. The matrix and the clip in force still apply.
    UiRenderer::getInstance().flush();
    engine::Graphics::getInstance().fillRect(CoordinateUtil::uiRect2SceneRect(makeRect(topLeft, size)),
                                             getColor(state));
}

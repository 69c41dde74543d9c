/*
 * Reads the flags that graphics styles share, and gives `readEntries` a state's child element and
 * its automatic effect.
 */
#include "ui/resources/IGraphicsStyle.h"

#include "base/Xml.h"

bool IGraphicsStyle::fromXml(const TiXmlElement& element)
{
    setState(STYLE_STATE_AUTO_BITMAP, Xml::has(&element, "auto_bitmap"));
    setState(STYLE_STATE_FLIP_X, Xml::has(&element, "flip_x"));
    setState(STYLE_STATE_FLIP_Y, Xml::has(&element, "flip_y"));
    return true;
}

const TiXmlElement* IGraphicsStyle::stateElement(const TiXmlElement& element, size_t state)
{
    return Xml::child(&element, kStateNames[state]);
}

IStyle::RENDER_EFFECT IGraphicsStyle::automaticEffect(size_t state) const
{
    using enum RENDER_EFFECT;
    // In the order of STATE, not of RENDER_EFFECT: state 1, down, gives BRIGHTER, and normal stays
    // plain.
    constexpr std::array kEffects{NONE, BRIGHTER, DARKER, GREY};
    return checkState(STYLE_STATE_AUTO_BITMAP) ? kEffects[state] : NONE;
}

#include "ui/layout/IWindowParser.h"

#include "base/StringUtil.h"
#include "base/Xml.h"
#include "ui/IWindow.h"

bool IWindowParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    window.setId(Xml::getString(&element, "id"));
    window.setPosition(Xml::getFloat(&element, "x"), Xml::getFloat(&element, "y"));
    window.setSize(Xml::getFloat(&element, "width"), Xml::getFloat(&element, "height"));
    if (const char* style = element.Attribute("style"))
        window.setBgStyle(style);

    window.setWindowState(IWindow::WINDOW_STATE_VISIBLE, getXmlItemBoolean(element, "visible", true));
    window.setWindowState(IWindow::WINDOW_STATE_ENABLE, getXmlItemBoolean(element, "enable", true));
    window.setWindowState(IWindow::WINDOW_STATE_VIRTUAL, getXmlItemBoolean(element, "no_touch", false));
    return true;
}

std::optional<std::string> IWindowParser::getXmlItemString(const TiXmlElement& element, const char* name)
{
    const TiXmlElement* item = Xml::child(&element, name);
    return item ? std::optional(Xml::text(item)) : std::nullopt;
}

int IWindowParser::getXmlItemInt(const TiXmlElement& element, const char* name, int absent)
{
    const auto text = getXmlItemString(element, name);
    return text ? StringUtil::str2int(*text) : absent;
}

float IWindowParser::getXmlItemFloat(const TiXmlElement& element, const char* name, float absent)
{
    const auto text = getXmlItemString(element, name);
    return text ? StringUtil::str2float(*text) : absent;
}

bool IWindowParser::getXmlItemBoolean(const TiXmlElement& element, const char* name, bool absent)
{
    const auto text = getXmlItemString(element, name);
    return text ? *text == "true" : absent;
}

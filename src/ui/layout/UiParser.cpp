#include "ui/layout/UiParser.h"

#include "base/MissingContent.h"
#include "base/Xml.h"
#include "ui/Panel.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"
#include "ui/widgets/ScrollContainer.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/ToggleButton.h"

namespace {

bool isProperty(const TiXmlElement& element)
{
    const char initial = *element.Value();
    return initial >= 'a' && initial <= 'z';
}

LayoutXml loadLayout(const std::string& path)
{
    LayoutXml layout = LayoutXml::load(path);
    if (!layout)
        MissingContent::report("layout", path);
    return layout;
}

}  // namespace

UiParser& UiParser::getInstance()
{
    static UiParser instance;
    return instance;
}

bool UiParser::initialize()
{
    TiXmlBase::SetCondenseWhiteSpace(true);
    addParser<Panel>("Panel");
    addParser<Button>("Button");
    addParser<Label>("Label");
    addParser<Picture>("Picture");
    addParser<EditBox>("EditBox");
    addParser<ProgressBarH>("ProgressBarH");
    addParser<ScrollContainer>("ScrollContainer");
    addParser<TabButton>("TabButton");
    addParser<TabBar>("TabBar");
    addParser<ToggleButton>("ToggleButton");
    return true;
}

bool UiParser::addParser(std::unique_ptr<IWindowParser> parser)
{
    return parser && m_parsers.try_emplace(parser->getClassName(), std::move(parser)).second;
}

const IWindowParser* UiParser::findParser(std::string_view className) const
{
    const auto found = m_parsers.find(className);
    return found == m_parsers.end() ? nullptr : found->second.get();
}

IWindow* UiParser::loadFromFile(const std::string& path, IWindow& parent) const
{
    return parseWindowFromXml(loadLayout(path), parent);
}

IWindow* UiParser::loadFromXml(const std::string& xml, IWindow& parent) const
{
    return parseWindowFromXml(LayoutXml::parse(xml), parent);
}

bool UiParser::attachFromFile(const std::string& path, IWindow* window) const
{
    return attachWindowFromXml(loadLayout(path), window);
}

bool UiParser::attachFromXml(const std::string& xml, IWindow* window) const
{
    return attachWindowFromXml(LayoutXml::parse(xml), window);
}

bool UiParser::attachWindowFromXml(const LayoutXml& layout, IWindow* window) const
{
    const IWindowParser* parser = parserFor(layout);
    return window && parser && parser->parseWindow(layout.element(), *window) && completeWindow(layout, *window);
}

const IWindowParser* UiParser::parserFor(const LayoutXml& layout) const
{
    if (!layout)
        return nullptr;
    const std::string className = Xml::getString(&layout.element(), "implement_class", layout.element().Value());
    const IWindowParser* parser = findParser(className);
    if (!parser)
        MissingContent::report("window class", className);
    return parser;
}

IWindow* UiParser::parseWindowFromXml(const LayoutXml& layout, IWindow& parent) const
{
    const IWindowParser* parser = parserFor(layout);
    if (!parser)
        return nullptr;

    // It joins its parent first, because some properties name its siblings.
    IWindow* window = parent.addChild(parser->createWindow());
    if (!parser->parseWindow(layout.element(), *window)) {
        parent.removeChild(window);
        return nullptr;
    }
    completeWindow(layout, *window);
    return window;
}

bool UiParser::completeWindow(const LayoutXml& layout, IWindow& window) const
{
    for (const TiXmlElement* child : Xml::children(&layout.element())) {
        if (!isProperty(*child))
            parseWindowFromXml(layout.at(*child), window);
    }
    window.fetchXmlData(layout);
    return window.postAttachedFromXml();
}

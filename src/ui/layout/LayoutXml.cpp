#include "ui/layout/LayoutXml.h"

#include "base/Xml.h"
#include "ui/layout/UiParser.h"

LayoutXml LayoutXml::parse(const std::string& xml)
{
    return LayoutXml(Xml::parse(xml));
}

LayoutXml LayoutXml::load(const std::string& path)
{
    return LayoutXml(Xml::load(path));
}

LayoutXml::LayoutXml(const std::shared_ptr<const TiXmlDocument>& document)
    : m_element(document, document ? document->RootElement() : nullptr)
{}

LayoutXml LayoutXml::at(const TiXmlElement& other) const
{
    LayoutXml handle;
    handle.m_element = {m_element, &other};
    return handle;
}

bool LayoutXml::attachTo(IWindow& window) const
{
    return UiParser::getInstance().attachWindowFromXml(*this, &window);
}

#include "game/modules/role/HandlerHead.h"

#include "base/Xml.h"

HandlerHead& HandlerHead::getInstance()
{
    static HandlerHead instance;
    return instance;
}

bool HandlerHead::reset()
{
    m_systemHeadIds.clear();
    return true;
}

void HandlerHead::loadHeadXml()
{
    const auto document = Xml::load("config/head.xml");
    for (const TiXmlElement* head : Xml::children(Xml::root(document), "head"))
        m_systemHeadIds.push_back(Xml::getInt(head, "id"));
}

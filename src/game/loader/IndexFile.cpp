#include "game/loader/IndexFile.h"

#include "base/AtomicFile.h"
#include "base/LogUtil.h"
#include "base/Xml.h"

IndexFile::IndexFile(const char* listName, const char* recordName) : m_recordName(recordName)
{
    m_document.InsertEndChild(TiXmlDeclaration("1.0", "utf-8", "yes"));
    m_list = m_document.InsertEndChild(TiXmlElement("Root"))->InsertEndChild(TiXmlElement(listName));
}

void IndexFile::addRecord(std::initializer_list<std::pair<const char*, std::string>> attributes)
{
    TiXmlElement record(m_recordName);
    for (const auto& [name, value] : attributes)
        record.SetAttribute(name, value.c_str());
    m_list->InsertEndChild(record);
}

bool IndexFile::save(const std::string& path) const
{
    const bool saved = AtomicFile::write(path, Xml::print(m_document));
    if (!saved)
        LogUtil::error("can not write %s", path);
    return saved;
}

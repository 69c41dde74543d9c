#pragma once

#include <tinyxml.h>

#include <initializer_list>
#include <string>
#include <utility>

/// Writes a list of downloaded files: `<Root><List><Record a=".." b=".."/>...</List></Root>`.
class IndexFile {
public:
    IndexFile(const char* listName, const char* recordName);

    void addRecord(std::initializer_list<std::pair<const char*, std::string>> attributes);
    /// On false, which is logged, the older file is left as it was.
    bool save(const std::string& path) const;

private:
    TiXmlDocument m_document;
    TiXmlNode* m_list;
    const char* m_recordName;
};

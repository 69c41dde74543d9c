#include "game/loader/ExternalFileCacheMgr.h"

#include "base/FileUtil.h"
#include "base/Xml.h"
#include "game/loader/IndexFile.h"
#include "game/platform/ISystemUtil.h"

#include <algorithm>

ExternalFileCacheMgr& ExternalFileCacheMgr::getInstance()
{
    static ExternalFileCacheMgr instance;
    return instance;
}

bool ExternalFileCacheMgr::initialize()
{
    m_strFileName = ISystemUtil::getInstance().getExternalFileDir() + "ex_file_cache.xml";
    m_records.clear();
    const auto document = Xml::parse(FileUtil::readDiskFile(m_strFileName).value_or(""));
    for (const TiXmlElement* cache : Xml::children(Xml::child(Xml::root(document), "Caches"), "Cache")) {
        m_records.push_back({.fileId = Xml::getString(cache, "file_id"),
                             .localFile = Xml::getString(cache, "local_file"),
                             .remoteFile = Xml::getString(cache, "remote_file"),
                             .fileSize = Xml::getInt(cache, "file_size")});
    }
    return true;
}

void ExternalFileCacheMgr::addCacheRecord(Record record)
{
    if (!getCacheRecordByFileId(record.fileId))
        m_records.push_back(std::move(record));
}

void ExternalFileCacheMgr::removeRecordByFileId(const std::string& fileId)
{
    if (const Record* record = getCacheRecordByFileId(fileId))
        remove(*record);
}

void ExternalFileCacheMgr::saveCachesToFile() const
{
    IndexFile index("Caches", "Cache");
    for (const Record& record : m_records) {
        index.addRecord({{"local_file", record.localFile},
                         {"file_id", record.fileId},
                         {"remote_file", record.remoteFile},
                         {"file_size", std::to_string(record.fileSize)}});
    }
    index.save(m_strFileName);
}

ExternalFileCacheMgr::Record* ExternalFileCacheMgr::find(std::string Record::* field, const std::string& value)
{
    const auto found = std::ranges::find(m_records, value, field);
    return found != m_records.end() ? &*found : nullptr;
}

const ExternalFileCacheMgr::Record* ExternalFileCacheMgr::validate(Record* record)
{
    if (!record || record->validated)
        return record;
    if (!ISystemUtil::getInstance().checkFileExist(record->localFile)) {
        remove(*record);
        return nullptr;
    }
    record->validated = true;
    return record;
}

void ExternalFileCacheMgr::remove(const Record& record)
{
    m_records.remove_if([unwanted = &record](const Record& candidate) { return &candidate == unwanted; });
    saveCachesToFile();
}

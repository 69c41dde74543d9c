#pragma once

#include "base/IEventDispatcher.h"

#include <cstdint>
#include <list>
#include <string>

/// Remembers the downloads that no patch list covers (photos, posters), so that they are fetched only once.
///
/// A plain lookup gives the first matching record, or null. A validated one also makes sure, once per run, that the
/// file is still on the device, and drops the record when it is not.
class ExternalFileCacheMgr : public IEventDispatcher {
public:
    struct CACHE_RECORD_tag {
        std::string fileId;
        std::string localFile;   ///< Full path.
        std::string remoteFile;  ///< URL.
        int32_t fileSize = 0;
        bool validated = false;
    };
    using Record = CACHE_RECORD_tag;

    static ExternalFileCacheMgr& getInstance();

    /// Reads the index. A damaged one counts as empty.
    bool initialize();
    void terminate() {}

    /// Ignored when the file id already has a record.
    void addCacheRecord(Record record);
    /// Also rewrites the index.
    void removeRecordByFileId(const std::string& fileId);
    void saveCachesToFile() const;

    const Record* getCacheRecordByFileId(const std::string& id) { return find(&Record::fileId, id); }
    const Record* getCacheRecordByLocalFile(const std::string& path) { return find(&Record::localFile, path); }
    const Record* getCacheRecordByRemoteFile(const std::string& url) { return find(&Record::remoteFile, url); }

    const Record* getValidatedCacheRecordByFileId(const std::string& id) { return validate(find(&Record::fileId, id)); }
    const Record* getValidatedCacheRecordByLocalFile(const std::string& path)
    {
        return validate(find(&Record::localFile, path));
    }
    const Record* getValidatedCacheRecordByRemoteFile(const std::string& url)
    {
        return validate(find(&Record::remoteFile, url));
    }

    bool isFileDownloadedByFileId(const std::string& id) { return getValidatedCacheRecordByFileId(id); }
    bool isFileDownloadedByLocalFile(const std::string& path) { return getValidatedCacheRecordByLocalFile(path); }
    bool isFileDownloadedByRemoteFile(const std::string& url) { return getValidatedCacheRecordByRemoteFile(url); }

private:
    Record* find(std::string Record::* field, const std::string& value);
    const Record* validate(Record* record);
    void remove(const Record& record);

    std::string m_strFileName;
    std::list<Record> m_records;
};

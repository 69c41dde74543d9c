#pragma once

#include "base/IEventDispatcher.h"
#include "game/loader/PatchFilesInfo.h"

/// The resource server's patch list, and the local one that records which versions the device holds.
class PatchFileMgr : public IEventDispatcher {
public:
    using FILE_INFO_tag = PatchFilesInfo::FILE_INFO_tag;

    static PatchFileMgr& getInstance();

    /// Reads the local list. A damaged one counts as far as it can be read.
    bool initialize();
    void terminate() { flushLocalFile(); }

    bool initRemotePatchFileList(const std::string& text) { return m_remote.parsePatchFile(text); }
    bool hasRemoteList() const { return !m_remote.isEmpty(); }

    /// False when the server lists a version that the device does not hold. A file that the server does not list is
    /// up to date, and so is every file until the server's list has arrived.
    bool isUpToDate(const std::string& fileId) const;

    void addLocalFile(const std::string& fileId, const std::string& md5, uint32_t size);
    void flushLocalFile() const;

    const FILE_INFO_tag& getLocalFileInfo(const std::string& fileId) const { return m_local.getFileInfo(fileId); }
    const FILE_INFO_tag& getRemoteFileInfo(const std::string& fileId) const { return m_remote.getFileInfo(fileId); }
    const std::string& getLocalFileMd5(const std::string& fileId) const { return m_local.getFileMd5(fileId); }
    const std::string& getRemoteFileMd5(const std::string& fileId) const { return m_remote.getFileMd5(fileId); }
    std::optional<std::string> getRemoteFileUrl(const std::string& fileId) const { return m_remote.getFileUrl(fileId); }
    bool isRemoteFileExist(const std::string& fileId) const;

private:
    PatchFilesInfo m_local;
    PatchFilesInfo m_remote;
};

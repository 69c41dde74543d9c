/*
 * Answers whether the device holds the version of a file that the server lists, by comparing the
 * server's list with the local one. The local list is read by initialize and reaches the disk
 * again only through flushLocalFile.
 */
#include "game/loader/PatchFileMgr.h"

#include "base/Constants.h"
#include "game/loader/LoaderCache.h"
#include "game/platform/ISystemUtil.h"

PatchFileMgr& PatchFileMgr::getInstance()
{
    static PatchFileMgr instance;
    return instance;
}

bool PatchFileMgr::initialize()
{
    m_local.loadFromXmlFile(LoaderCache::getFileLocalPath(LOCAL_PATCH_FILE_LIST));
    return true;
}

bool PatchFileMgr::isUpToDate(const std::string& fileId) const
{
    if (!CHECK_FILE_UPDATE_TO_DATE)
        return true;
    // The server's list cannot vouch for its own version, so it counts as outdated.
    if (fileId == REMOTE_PATCH_FILE_LIST)
        return false;
    const std::string& remoteMd5 = getRemoteFileMd5(fileId);
    if (remoteMd5.empty())
        return true;
    // A matching record is not enough: the file itself may have gone from the disk since.
    return remoteMd5 == getLocalFileMd5(fileId) &&
           ISystemUtil::getInstance().checkFileExist(LoaderCache::getFileLocalPath(fileId));
}

void PatchFileMgr::addLocalFile(const std::string& fileId, const std::string& md5, uint32_t size)
{
    m_local.addFileInfo({.fileId = fileId, .md5 = md5, .redir = {}, .size = size});
}

void PatchFileMgr::flushLocalFile() const
{
    m_local.saveToFile(LoaderCache::getFileLocalPath(LOCAL_PATCH_FILE_LIST));
}

bool PatchFileMgr::isRemoteFileExist(const std::string& fileId) const
{
    return fileId == REMOTE_PATCH_FILE_LIST || m_remote.isFileExist(fileId);
}

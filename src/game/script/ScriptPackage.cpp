/*
 * Finds a mini game's script package by its file id and compares the file on disk with the MD5 in
 * the patch list. An empty MD5 stands for an unlisted file, which `discardIfUnlisted` deletes and
 * `admit` lets pass without mounting it.
 */
#include "game/script/ScriptPackage.h"

#include "base/LogUtil.h"
#include "base/Md5.h"
#include "base/StringUtil.h"
#include "game/loader/LoaderCache.h"
#include "game/loader/PatchFileMgr.h"
#include "game/loader/ThemePackages.h"
#include "game/platform/ISystemUtil.h"

namespace ScriptPackage {
namespace {

std::string fileIdOf(int32_t miniGameId)
{
    return ThemePackages::fileId(ThemePackages::script(miniGameId));
}

/// Empty for an unlisted file.
std::string listedMd5(const std::string& fileId)
{
    const PatchFileMgr& lists = PatchFileMgr::getInstance();
    // Only one list is asked: once the server's list is there, a file missing from it counts as
    // unlisted even if the local list has it. Lower case, because `admit` compares the digests
    // exactly.
    return StringUtil::tolower(lists.hasRemoteList() ? lists.getRemoteFileMd5(fileId) : lists.getLocalFileMd5(fileId));
}

void discard(const std::string& fileId)
{
    ISystemUtil::getInstance().removeFile(LoaderCache::getFileLocalPath(fileId));
}

}  // namespace

void discardIfUnlisted(int32_t miniGameId)
{
    if (const std::string fileId = fileIdOf(miniGameId); listedMd5(fileId).empty())
        discard(fileId);
}

bool admit(int32_t miniGameId)
{
    const std::string fileId = fileIdOf(miniGameId);
    const std::string expected = listedMd5(fileId);
    if (expected.empty())
        return true;
    if (Md5::ofFile(LoaderCache::getFileLocalPath(fileId)) == expected)
        return ThemePackages::mount(fileId, ThemePackages::Announce::No);
    LogUtil::error("%s is not the file that the patch list names", fileId);
    discard(fileId);
    return false;
}

}  // namespace ScriptPackage

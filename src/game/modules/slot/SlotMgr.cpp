/*
 * Mounts the packages in BASE_PACKAGES_SLOT and remembers in one flag whether all are in, so that
 * later calls return at once.
 */
#include "game/modules/slot/SlotMgr.h"

#include "base/Constants.h"
#include "base/LogUtil.h"
#include "game/loader/LoaderCache.h"
#include "game/loader/PatchFileMgr.h"
#include "game/loader/ThemePackages.h"

SlotMgr& SlotMgr::getInstance()
{
    static SlotMgr instance;
    return instance;
}

bool SlotMgr::onBasePackageLoaded()
{
    if (m_packagesAdded)
        return true;

    // Assumed true until a package fails; the rest are still mounted, and the next call goes
    // through the whole list again.
    m_packagesAdded = true;
    for (const char* fileId : BASE_PACKAGES_SLOT) {
        if (PatchFileMgr::getInstance().isUpToDate(fileId) &&
            ThemePackages::mount(fileId, ThemePackages::Announce::ToHost))
            LogUtil::debug("slot BasePackage loaded File = %s", LoaderCache::getFileLocalPath(fileId));
        else
            m_packagesAdded = false;
    }
    return m_packagesAdded;
}

/*
 * Builds package names from ids and mounts downloaded zips from the loader's cache folder.
 */
#include "game/loader/ThemePackages.h"

#include "base/Format.h"
#include "engine/Files.h"
#include "game/loader/LoaderCache.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

namespace ThemePackages {

std::string theme(int32_t themeResId)
{
    // The number is padded to two digits but not cut: 7 gives "theme07" and 1001 gives
    // "theme1001". The other names add a suffix, as in "theme07_minigame".
    return strformat("theme%02d", themeResId);
}

std::string sound(int32_t themeResId)
{
    return theme(HandlerRoom::getInstance().getUseBgmThemeResId(themeResId)) + "_sound";
}

std::string background(int32_t backgroundId)
{
    return theme(backgroundId) + "_bg";
}

std::string miniGame(int32_t miniGameId)
{
    return theme(miniGameId) + "_minigame";
}

std::string script(int32_t miniGameId)
{
    return theme(miniGameId) + "_script";
}

bool mount(const std::string& fileId, Announce announce)
{
    ISystemUtil& system = ISystemUtil::getInstance();
    const std::string path = LoaderCache::getFileLocalPath(fileId);
    if (!system.checkFileExist(path) || !engine::Files::getInstance().mountZip(path))
        return false;
    // The host is told only after the mount has succeeded, so it gets no path that failed to open.
    if (announce == Announce::ToHost)
        system.sendLocalMessage(MsgAddAssets::of(path));
    return true;
}

}  // namespace ThemePackages

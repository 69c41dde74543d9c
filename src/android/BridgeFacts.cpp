/*
 * Stores what the host tells about the device in the shared `DeviceFacts`, and lets the host read
 * some of it back together with values of the deployment. The setters replace the earlier value,
 * except for the accounts, which add up.
 */
#include "android/Bridge.h"

#include "base/Deployment.h"
#include "base/StringUtil.h"
#include "game/platform/DeviceFacts.h"
#include "game/platform/SystemUtil_Impl_Android.h"

#include <sys/stat.h>

namespace {

constexpr size_t kShortFactBytes = 63;
constexpr size_t kLongFactBytes = 127;
// Full access for the owner and the group, none for others.
constexpr mode_t kDumpDirectoryMode = 0770;

DeviceFacts& facts()
{
    return DeviceFacts::getInstance();
}

}  // namespace

namespace lottaroo {

void setDeviceId(std::string_view id)
{
    facts().deviceId = StringUtil::cutAtCodePoint(id, kShortFactBytes);
}

void setDeviceModel(std::string_view model)
{
    // The limit counts bytes, so a name in a multi-byte script keeps fewer characters than that.
    facts().deviceModel = StringUtil::cutAtCodePoint(model, kLongFactBytes);
}

void setVersionName(std::string_view name)
{
    facts().versionName = StringUtil::cutAtCodePoint(name, kShortFactBytes);
}

void setPackageName(std::string_view name)
{
    facts().packageName = StringUtil::cutAtCodePoint(name, kLongFactBytes);
}

void setIMEI(std::string_view imei)
{
    facts().imei = imei;
}

void setLocalMacAddress(std::string_view address)
{
    facts().localMacAddress = address;
}

void setAndroidId(std::string_view id)
{
    facts().androidId = id;
}

void setCUPType(std::string_view cpuType)
{
    facts().cpuType = cpuType;
}

void setDumpFilePath(std::string_view directory)
{
    facts().dumpFilePath = directory;
    // The path is taken from the stored string because a string_view need not end in a null, which
    // `chmod` needs. `chmod` creates nothing, so the directory must already be there.
    chmod(facts().dumpFilePath.c_str(), kDumpDirectoryMode);
}

void setAccounts(std::string_view names)
{
    // Names from earlier calls stay, and a name given twice is kept twice.
    for (std::string& name : StringUtil::splitString(names, "|"))
        facts().accounts.push_back(std::move(name));
}

std::string getParam(int32_t index)
{
    // Not through ISystemUtil: its first use would freeze the facts while the host may still be setting them.
    switch (index) {
    // The first three come from the deployment, which `loadDeployment` installs.
    case 0: return deployment().GAME_ID;
    case 1: return deployment().FULL_VERSION_STRING;
    case 2: return deployment().DUMPFILE_URL;
    case 3: return StringUtil::int2str(SystemUtil_Impl_Android::kDevicePlatform);
    case 4: return facts().deviceId;
    case 5: return facts().versionName;
    case 6: return facts().dumpFilePath;
    default: return {};
    }
}

}  // namespace lottaroo

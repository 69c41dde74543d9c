#include "android/crash/CrashReporter.h"

#include "android/crash/HTTPUpload.h"
#include "base/AtomicFile.h"
#include "base/Deployment.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "game/platform/DeviceFacts.h"
#include "game/platform/ISystemUtil.h"

void installCrashReporter(const std::string& dumpDirectory)
{
    CrashHandler::install(dumpDirectory, &dumpCallback, nullptr);
}

bool dumpCallback(const MinidumpDescriptor& descriptor, void*, bool succeeded)
{
    LogUtil::getInstance().stopWaitingForLock();
    LogUtil::debug("Dump File Path is : '%s'\n", descriptor.path);
    if (!succeeded) {
        LogUtil::debug("DUMP FAILED!!");
        return false;
    }
    LogUtil::debug("DUMP SUCCEEDED!!");
    HTTPUpload::ProcessDumpFileUpload(descriptor.path, true);
    ISystemUtil::getInstance().removeFile(descriptor.path);
    return true;
}

void dumpSvnVersion(const MinidumpDescriptor& descriptor)
{
    if (descriptor.path.empty())
        return;

    const std::string path = StringUtil::removeFileExt(descriptor.path) + ".txt";
    LogUtil::debug("Dump File Svn Version Path is : '%s'\n", path);
    const std::string version = StringUtil::joinString(
        {deployment().FULL_VERSION_STRING, DeviceFacts::getInstance().versionName, deployment().GAME_ID}, "&");
    if (!AtomicFile::write(path, version))
        LogUtil::error("cannot write %s", path);
}

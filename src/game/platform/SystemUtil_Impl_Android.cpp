/*
 * Answers the game's questions to the platform from three sources: the installed host for frames,
 * directories and sealing, the texts under /proc for memory, and plain file calls. The memory
 * texts are read again on each call, so nothing is cached. Failures come back as return values:
 * false, an empty optional, or the -1 or 0 that stands for an unknown figure.
 */
#include "game/platform/SystemUtil_Impl_Android.h"

#include "base/Base64.h"
#include "base/FileUtil.h"
#include "base/Host.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "game/platform/MemoryFigures.h"
#include "protocol/MsgFrame.h"

#include <unistd.h>

#include <cstdio>

namespace {

// Stored texts are recognised by this marker alone. With another one, those already stored would
// pass for unmarked and be returned still sealed.
constexpr std::string_view kProtectedMarker = "sealed1:";

std::string readMemInfo()
{
    auto text = FileUtil::readDiskFile("/proc/meminfo");
    if (!text)
        LogUtil::debug("Unable to open /proc/meminfo");
    return text.value_or("");
}

}  // namespace

ISystemUtil& ISystemUtil::getInstance()
{
    static SystemUtil_Impl_Android instance;
    return instance;
}

const std::string& SystemUtil_Impl_Android::getAppleGameCenterId() const
{
    return EMPTY_STRING;
}

bool SystemUtil_Impl_Android::sendLocalMessage(const IMsg& msg)
{
    const auto frame = encodeFrame(msg);
    // An empty frame is how the encoder reports failure, so the host gets no frame then.
    if (frame.empty()) {
        LogUtil::debug("sendPlatformMessage %s::toStream failed", msg.getRtti().getClsName());
        return false;
    }
    Host::getInstance().sendLocalFrame(frame);
    LogUtil::debug("sendLocalMessage %s", msg.getRtti().getClsName());
    return true;
}

std::string SystemUtil_Impl_Android::getExternalFileDir() const
{
    return Host::getInstance().directories().externalFiles;
}

bool SystemUtil_Impl_Android::makeDir(const std::string& path)
{
    return FileUtil::makeDirectories(path);
}

bool SystemUtil_Impl_Android::checkFileExist(const std::string& path) const
{
    // True for a directory as well.
    return access(path.c_str(), F_OK) == 0;
}

bool SystemUtil_Impl_Android::removeFile(const std::string& path)
{
    // A file that does not exist gives false too.
    return std::remove(path.c_str()) == 0;
}

std::optional<std::string> SystemUtil_Impl_Android::protect(std::string_view secret)
{
    // The host is not asked for an empty text, and without a marker `unprotect` gives it back
    // unchanged.
    if (secret.empty())
        return "";
    const auto sealed = Host::getInstance().protect(secret);
    if (!sealed)
        return std::nullopt;

    // The account history holds it as a string of the message codec.
    std::string stored = std::string(kProtectedMarker) + base64_encode(*sealed);
    // The limit applies to the marker and the Base64 text together: 30 sealed bytes become 40
    // characters, and 48 with the marker.
    if (stored.size() > IMsg::kMaxStringLength)
        return std::nullopt;
    return stored;
}

std::optional<std::string> SystemUtil_Impl_Android::unprotect(std::string_view stored)
{
    if (!isProtected(stored))
        return std::string(stored);
    return Host::getInstance().unprotect(base64_decode(stored.substr(kProtectedMarker.size())));
}

bool SystemUtil_Impl_Android::isProtected(std::string_view stored) const
{
    return stored.starts_with(kProtectedMarker);
}

int64_t SystemUtil_Impl_Android::getTotalPhysicsMemory() const
{
    // An unreadable file arrives here as an empty text, which has no matching line and so gives
    // -1.
    return MemoryFigures::sumOf(readMemInfo(), {"MemTotal:"}).value_or(-1);
}

int64_t SystemUtil_Impl_Android::getFreePhysicsMemory() const
{
    // Cached pages count as free: 1000 and 500 give 1500. If only one of the lines is there, it
    // counts alone.
    return MemoryFigures::sumOf(readMemInfo(), {"MemFree:", "Cached:"}).value_or(-1);
}

int64_t SystemUtil_Impl_Android::getProcessAvaMemory() const
{
    return MemoryFigures::proportionalSetSize(FileUtil::readDiskFile("/proc/self/smaps").value_or(""));
}

int64_t SystemUtil_Impl_Android::getProcessMemoryHWM() const
{
    return MemoryFigures::sumOf(FileUtil::readDiskFile("/proc/self/status").value_or(""), {"VmHWM:"}).value_or(0);
}

/*
 * Formats a line, then under one mutex sends it to the host and appends it to a bounded queue that
 * getLogs() empties. Both callers of lock() must test what they get, since it may come back
 * without the mutex.
 */
#include "base/LogUtil.h"

#include "base/StringUtil.h"
#include "base/ThreadUtil.h"

#include <utility>

namespace {

constexpr int kImpatientWaitMs = 20;

}  // namespace

LogUtil& LogUtil::getInstance()
{
    // Never destroyed: singletons log from their destructors, in any order.
    static auto* const instance = new LogUtil;
    return *instance;
}

std::string LogUtil::getLogs()
{
    std::string logs;
    if (const auto held = lock()) {
        for (const std::string& line : std::exchange(m_lines, {}))
            logs += line;
    }
    return logs;
}

void LogUtil::write(LogPriority priority, std::string_view format, std::initializer_list<FormatArg> args)
{
    // Formatting happens before locking, so the lock covers just the output and the queue, which
    // thereby receive lines in the same order.
    std::string line(StringUtil::cutAtCodePoint(StringUtil::vstrformat(format, args), kMaxLineBytes));
    if (const auto held = lock()) {
        Host::getInstance().log(priority, line);
        AddLog(std::move(line));
    }
}

void LogUtil::AddLog(std::string line)
{
    m_lines.push_back(std::move(line) + '\n');
    if (m_lines.size() > kMaxKeptLines)
        m_lines.pop_front();
}

std::unique_lock<std::mutex> LogUtil::lock()
{
    if (!m_impatient)
        return std::unique_lock(m_mutex);

    std::unique_lock held(m_mutex, std::try_to_lock);
    // One attempt has been made already; up to 20 more follow, a 1 ms sleep before each.
    for (int waitedMs = 0; !held && waitedMs < kImpatientWaitMs; ++waitedMs) {
        ThreadUtil::sleep(1);
        held = std::unique_lock(m_mutex, std::try_to_lock);
    }
    return held;
}

#pragma once

#include "base/Format.h"
#include "base/Host.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

/// The process-wide logger: writes to the host's system log and keeps the last lines for a crash report.
///
/// Formats are those of `strformat`. Callable from any thread and under any other lock. The kept lines are
/// uploaded after a crash, so no line may carry a password, key or token; log URLs through `Url::withoutQuery`.
class LogUtil {
public:
    static constexpr size_t kMaxLineBytes = 1023;
    static constexpr size_t kMaxKeptLines = 200;

    static LogUtil& getInstance();

    template <typename... Args>
    static void debug(std::string_view format, const Args&... args)
    {
        getInstance().write(LogPriority::Debug, format, {FormatArg(args)...});
    }
    template <typename... Args>
    static void info(std::string_view format, const Args&... args)
    {
        getInstance().write(LogPriority::Info, format, {FormatArg(args)...});
    }
    template <typename... Args>
    static void error(std::string_view format, const Args&... args)
    {
        getInstance().write(LogPriority::Error, format, {FormatArg(args)...});
    }

    /// Hands over the kept lines, oldest first and each ending in "\n", and forgets them.
    std::string getLogs();

    /// For the crash path, where a dead thread may hold the lock: from now on a call that cannot get the lock soon
    /// does nothing instead of waiting.
    void stopWaitingForLock() { m_impatient = true; }

private:
    LogUtil() = default;

    void write(LogPriority priority, std::string_view format, std::initializer_list<FormatArg> args);
    void AddLog(std::string line);
    std::unique_lock<std::mutex> lock();

    std::mutex m_mutex;
    std::atomic<bool> m_impatient = false;
    std::deque<std::string> m_lines;
};

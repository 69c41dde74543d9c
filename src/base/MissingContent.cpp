/*
 * Logs each distinct pair of kind and name once and passes every report to the listener, with one
 * mutex guarding the shared state.
 */
#include "base/MissingContent.h"

#include "base/LogUtil.h"

#include <mutex>
#include <set>

namespace {

struct Reports {
    std::mutex mutex;
    std::set<std::string> logged;
    MissingContent::Listener listener;
};

Reports& reports()
{
    static Reports instance;
    return instance;
}

}  // namespace

void MissingContent::report(std::string_view kind, std::string_view name)
{
    const std::string line = strformat("missing %s \"%s\"", kind, name);

    std::unique_lock lock(reports().mutex);
    const bool isNew = reports().logged.insert(line).second;
    // The listener is copied and called after unlocking, so it may itself report or replace the
    // listener without a deadlock.
    const Listener listener = reports().listener;
    lock.unlock();

    if (isNew)
        LogUtil::error("%s", line);
    if (listener)
        listener(kind, name);
}

void MissingContent::setListener(Listener listener)
{
    const std::lock_guard lock(reports().mutex);
    reports().listener = std::move(listener);
}

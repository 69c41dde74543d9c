#include "base/Host.h"

#include "base/NullHost.h"

#include <atomic>

namespace {

std::atomic<Host*> installedHost = nullptr;

}  // namespace

Host& Host::getInstance()
{
    if (Host* host = installedHost)
        return *host;
    // Never destroyed: singletons log from their destructors, in any order.
    static auto* const fallback = new NullHost;
    return *fallback;
}

Host* Host::install(Host* host)
{
    return installedHost.exchange(host);
}

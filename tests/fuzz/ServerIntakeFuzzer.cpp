// Any bytes, as what a client that has logged in sends to the game server, in chunks whose size the first byte picks.
// Whatever it sends, the server answers with well-formed frames or drops it; a crash, a hang or a sanitizer's report is
// a fault, and so is a malformed answer, which the client turns into an abort.

#include "base/NullHost.h"
#include "support/LocalServers.h"
#include "support/WireClient.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct QuietHost : NullHost {
    QuietHost() { install(this); }
    void log(LogPriority, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QuietHost host;
    static LocalServers& servers = *new LocalServers;
    static WireClient& client = *new WireClient(servers, "fuzzer");
    if (size == 0)
        return 0;
    if (!client.isConnected() && client.logIn() != 0)
        std::abort();

    for (std::span rest(data + 1, size - 1); !rest.empty() && client.isConnected();) {
        const auto chunk = rest.first(std::min<size_t>(data[0] + 1, rest.size()));
        rest = rest.subspan(chunk.size());
        client.sendBytes({chunk.begin(), chunk.end()});
    }
    client.clear();
    servers.control().takeDrops();
    servers.control().forgetTraffic();
    return 0;
}

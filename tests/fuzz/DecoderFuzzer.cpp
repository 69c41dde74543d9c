// Feeds arbitrary bytes to the client's decoder, in chunks whose size the first byte picks.

#include "base/NullHost.h"
#include "game/net/MsgDecoder.h"
#include "protocol/MsgFrame.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

struct QuietHost : NullHost {
    QuietHost() { install(this); }
    void log(LogPriority, const std::string&) override {}
};

/// Whatever was decoded is a message that the codec writes and reads back unchanged.
void checkRoundTrip(const IMsg& message)
{
    const auto frame = encodeFrame(message);
    const DecodedFrame again = decodeFrame(frame);
    if (again.message && (again.consumed != again.size || encodeFrame(*again.message) != frame))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QuietHost host;
    if (size == 0)
        return 0;

    MsgDecoder decoder;
    std::string digest;
    for (std::span rest(data + 1, size - 1); !rest.empty() && !decoder.isBroken();) {
        auto chunk = rest.first(std::min<size_t>(data[0] + 1, rest.size()));
        rest = rest.subspan(chunk.size());
        while (const auto message = decoder.decodeMsg(digest, std::exchange(chunk, {})))
            checkRoundTrip(*message);
    }
    return 0;
}

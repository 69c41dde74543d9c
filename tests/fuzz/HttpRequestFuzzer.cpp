// Feeds arbitrary bytes to the HTTP services' intake, as one client would send them in pieces.

#include "server/net/HttpWire.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The intake looks at the head after every piece that comes; it must say the same of a longer input.
    std::optional<server::HttpHead> head;
    for (size_t end = 0; end <= input.size() && !head; end += 1 + end / 4)
        head = server::readHttpHead(input.substr(0, end));
    if (!head)
        head = server::readHttpHead(input);
    if (!head || head->refusal)
        return 0;
    if (head->size > input.size() || head->bodySize > server::kMaxHttpBodyBytes)
        std::abort();
    if (input.size() < head->size + head->bodySize)
        return 0;

    std::string refusal;
    const auto parsed = server::parseHttpRequest(input.substr(0, head->size + head->bodySize), refusal);
    if (!parsed && refusal.empty())
        std::abort();  // A request that is not taken is answered.
    if (parsed)
        (void)server::formatHttpResponse({200, parsed->request.path}, !parsed->headOnly);
    return 0;
}

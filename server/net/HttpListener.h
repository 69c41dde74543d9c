#pragma once

#include "server/net/Http.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// Names the connection that waits for the answer to a request; never reused.
using HttpCallId = uint64_t;

/// A request whose sender waits until `HttpListener::answer` is called with its id.
struct HttpCall {
    HttpCallId id = 0;
    HttpRequest request;
    /// Set on a call whose slow part has been done: it makes the answer to `request`.
    std::function<HttpResponse()> resume{};
};

/// Receives HTTP requests and queues them for the server's one thread, so that no feature needs a lock.
///
/// One thread of its own reads and writes every connection without blocking, so a slow client holds nothing but its
/// socket. By the server's clock, a request must have come whole within `kRequestTime` of the connection, and an
/// answer must have been taken within `kAnswerTime` of being ready; `closeOverdue` ends those that are late. While more
/// than `kMaxReading` connections are being read, or they hold more than `kMaxReadingBytes`, the oldest of them end;
/// so do the oldest of those whose answers are not taken, while the unsent rest holds more than `kMaxUnsentBytes`.
class HttpListener {
public:
    static constexpr std::chrono::seconds kRequestTime{10};
    static constexpr std::chrono::seconds kAnswerTime{60};
    static constexpr size_t kMaxReading = 64;
    static constexpr size_t kMaxReadingBytes = 64 << 20;
    static constexpr size_t kMaxUnsentBytes = 64 << 20;

    /// `onCall` is called, on any thread, when there is something to take.
    explicit HttpListener(std::function<void()> onCall);
    /// Sends what it can of the answers that are ready, and closes every connection.
    ~HttpListener();

    /// Serves `port` (0: any free one) and returns it; nothing, with the reason in `error`, on failure.
    [[nodiscard]] std::optional<uint16_t> listen(const std::string& address, uint16_t port, std::string& error);

    [[nodiscard]] std::vector<HttpCall> takeCalls();
    /// Queues a call again, as if it had just come. Any thread may call it.
    void requeue(HttpCall call);
    /// Sends the answer to a call that `takeCalls` gave, and then closes its connection.
    void answer(HttpCallId id, const HttpResponse& response);

    /// Ends the connections whose time is up.
    void closeOverdue();

    /// The answer to whatever still waits when the server stops.
    [[nodiscard]] static HttpResponse unavailable() { return {503, "The server is stopping"}; }

private:
    class Connections;
    std::unique_ptr<Connections> m_connections;
};

}  // namespace server

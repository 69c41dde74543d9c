#pragma once

#include "server/net/Http.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace server {

/// A request whose sender waits until `answer` is set. Every call must be answered before the listener is destroyed.
struct HttpCall {
    HttpRequest request;
    std::promise<HttpResponse> answer;
};

/// Receives HTTP requests on threads of its own and queues them for the server's one thread, so that no feature
/// needs a lock.
class HttpListener {
public:
    /// `onCall` is called, on any thread, when there is something to take.
    explicit HttpListener(std::function<void()> onCall);
    ~HttpListener();

    /// Serves `port` (0: any free one) and returns it; nothing, with the reason in `error`, on failure.
    [[nodiscard]] std::optional<uint16_t> listen(const std::string& address, uint16_t port, std::string& error);

    [[nodiscard]] std::vector<HttpCall> takeCalls();

    /// The answer to whatever still waits when the server stops.
    [[nodiscard]] static HttpResponse unavailable() { return {503, "The server is stopping"}; }

private:
    HttpResponse await(HttpRequest request);

    std::function<void()> m_onCall;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    std::mutex m_mutex;  ///< Guards the two members below.
    std::vector<HttpCall> m_calls;
    bool m_stopping = false;
};

}  // namespace server

#include "server/net/HttpListener.h"

#include <httplib.h>

namespace server {
namespace {

constexpr size_t kThreads = 6;
constexpr size_t kMaxUploadBytes = 16 << 20;

HttpRequest convert(const httplib::Request& request)
{
    HttpRequest converted{request.path, {request.params.begin(), request.params.end()}};
    for (const auto& [name, part] : request.files)
        converted.values.emplace(name, part.content);
    return converted;
}

/// The library's default lets a second server share the port.
void reuseAddressOnly(int socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpListener::HttpListener(std::function<void()> onCall)
    : m_onCall(std::move(onCall)), m_http(std::make_unique<httplib::Server>())
{
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const HttpResponse answer = await(convert(request));
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    m_http->Get(".*", serve).Post(".*", serve);
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_http->set_keep_alive_max_count(1);  // An idle connection would hold a thread, and delay the stop.
    m_http->set_tcp_nodelay(true);
    m_http->set_payload_max_length(kMaxUploadBytes);
    m_http->set_socket_options(reuseAddressOnly);
}

HttpListener::~HttpListener()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    for (HttpCall& call : takeCalls())
        call.answer.set_value(unavailable());
    m_http->stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<uint16_t> HttpListener::listen(const std::string& address, uint16_t port, std::string& error)
{
    const int boundPort = port == 0                             ? m_http->bind_to_any_port(address)
                          : m_http->bind_to_port(address, port) ? port
                                                                : -1;
    if (boundPort < 0) {
        error = "cannot listen on " + address + ":" + std::to_string(port);
        return std::nullopt;
    }
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running())  // A stop that came before this would be lost.
        std::this_thread::yield();
    return static_cast<uint16_t>(boundPort);
}

std::vector<HttpCall> HttpListener::takeCalls()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_calls, {});
}

HttpResponse HttpListener::await(HttpRequest request)
{
    std::future<HttpResponse> answer;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_stopping)
            return unavailable();
        answer = m_calls.emplace_back(std::move(request)).answer.get_future();
    }
    m_onCall();
    return answer.get();
}

}  // namespace server

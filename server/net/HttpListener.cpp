/*
 * Runs a poll loop on a thread of its own that takes each connection through one request and one
 * answer. The loop accepts sockets, gathers bytes until the head and its body are whole, and
 * queues the parsed request. The server's thread collects it with takeCalls and passes the result
 * to answer, which only fills the output buffer and wakes the loop to send it. Both sides share
 * the connection table and the queue under one mutex, which is not held during poll.
 */
#include "server/net/HttpListener.h"

#include "base/Clock.h"
#include "server/net/HttpWire.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <map>
#include <mutex>
#include <ranges>
#include <thread>

namespace server {
namespace {

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int kBacklog = 64;

void closeSocket(int socket)
{
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

class HttpListener::Connections {
public:
    explicit Connections(std::function<void()> onCall) : m_onCall(std::move(onCall)) {}
    ~Connections();

    std::optional<uint16_t> listen(const std::string& address, uint16_t port, std::string& error);
    std::vector<HttpCall> takeCalls();
    void requeue(HttpCall call);
    void answer(HttpCallId id, const HttpResponse& response);
    void closeOverdue();

private:
    // A connection moves from Reading to Waiting when its request is whole, and to Writing when
    // its answer is ready. A refused request goes from Reading straight to Writing.
    enum class Phase { Reading, Waiting, Writing };

    struct Connection {
        int socket = -1;
        Phase phase = Phase::Reading;
        // Counts while Reading and Writing. A Waiting connection is waiting for the server, so
        // closeOverdue passes it over.
        Clock::Duration deadline{};
        std::string input;
        std::string output;
        size_t sent = 0;
        bool continued = false;
        bool headOnly = false;
    };

    void run();
    void accept();
    void receive(HttpCallId id, Connection& connection);
    void take(HttpCallId id, Connection& connection);
    void reply(Connection& connection, std::string bytes);
    void transmit(Connection& connection);
    void end(HttpCallId id);
    void keepWithinBounds();
    void endOldest(Phase phase, size_t count, size_t bytes, size_t (*held)(const Connection&));
    void wake();

    std::function<void()> m_onCall;
    int m_listening = -1;
    int m_wake = -1;
    std::thread m_thread;

    std::mutex m_mutex;  ///< Guards the members below.
    std::map<HttpCallId, Connection> m_open;
    std::vector<HttpCall> m_calls;
    HttpCallId m_lastId = 0;
    bool m_acceptPaused = false;
    bool m_stopping = false;
};

HttpListener::Connections::~Connections()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    wake();
    if (m_thread.joinable())
        m_thread.join();
    // The thread has been joined, so the table needs no lock now. transmit does not block: what a
    // client's socket cannot take at once is lost.
    for (auto& [id, connection] : m_open) {
        if (connection.phase == Phase::Waiting)
            reply(connection, formatHttpResponse(unavailable()));
        transmit(connection);
        closeSocket(connection.socket);
    }
    if (m_listening >= 0)
        close(m_listening);
    if (m_wake >= 0)
        close(m_wake);
}

std::optional<uint16_t> HttpListener::Connections::listen(const std::string& address, uint16_t port, std::string& error)
{
    // Set first so that each failing return carries it, and cleared once everything has worked.
    // Descriptors opened before a failure stay in the members for the destructor to close.
    error = "cannot listen on " + address + ":" + std::to_string(port);
    sockaddr_in bound{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}};
    if (inet_pton(AF_INET, address.c_str(), &bound.sin_addr) != 1)
        return std::nullopt;
    m_listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    const int yes = 1;
    setsockopt(m_listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    socklen_t size = sizeof bound;
    // The steps stop at the first failure. getsockname writes the bound port back, which turns a
    // port of 0 into the one the system chose.
    if (m_listening < 0 || m_wake < 0 || bind(m_listening, reinterpret_cast<sockaddr*>(&bound), size) != 0 ||
        ::listen(m_listening, kBacklog) != 0 || getsockname(m_listening, reinterpret_cast<sockaddr*>(&bound), &size))
        return std::nullopt;
    error.clear();
    m_thread = std::thread([this] { run(); });
    return ntohs(bound.sin_port);
}

std::vector<HttpCall> HttpListener::Connections::takeCalls()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_calls, {});
}

void HttpListener::Connections::requeue(HttpCall call)
{
    {
        const std::scoped_lock lock(m_mutex);
        // The connection may have ended while the work was done elsewhere, and then nobody is left
        // to answer.
        if (!m_open.contains(call.id))
            return;
        m_calls.push_back(std::move(call));
    }
    m_onCall();
}

void HttpListener::Connections::answer(HttpCallId id, const HttpResponse& response)
{
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_open.find(id);
        // An unknown id, or a second answer to the same call, is dropped without a word.
        if (found == m_open.end() || found->second.phase != Phase::Waiting)
            return;
        reply(found->second, formatHttpResponse(response, !found->second.headOnly));
    }
    wake();
}

void HttpListener::Connections::closeOverdue()
{
    const Clock::Duration now = Clock::monotonic();
    const std::scoped_lock lock(m_mutex);
    if (std::exchange(m_acceptPaused, false))
        wake();  // Descriptors may have been freed elsewhere in the process.
    for (auto& [id, connection] : m_open) {
        // Only shut down here: a closed descriptor's number could be reused while the thread is
        // still polling it.
        if (connection.phase != Phase::Waiting && now >= connection.deadline)
            shutdown(connection.socket, SHUT_RDWR);  // The thread sees the end, and closes it.
    }
}

void HttpListener::Connections::run()
{
    std::vector<pollfd> ready;
    std::vector<HttpCallId> ids;
    for (;;) {
        // ready and ids run in parallel. Id 0 marks the entries that are no connection, the wake
        // descriptor and the listening socket; real ids start at 1.
        ready.assign({{m_wake, POLLIN, 0}});
        ids.assign({0});
        {
            const std::scoped_lock lock(m_mutex);
            if (m_stopping)
                return;
            if (!m_acceptPaused) {
                ready.push_back({m_listening, POLLIN, 0});
                ids.push_back(0);
            }
            // A Waiting connection with nothing to send is left out, so a client that hangs up
            // meanwhile is noticed only once its answer is being sent.
            for (const auto& [id, connection] : m_open) {
                const bool sending = connection.sent < connection.output.size();
                const bool reading = connection.phase == Phase::Reading;
                if (sending || reading) {
                    ready.push_back(
                        {connection.socket, static_cast<short>((reading ? POLLIN : 0) | (sending ? POLLOUT : 0)), 0});
                    ids.push_back(id);
                }
            }
        }
        // Polls without the mutex, so that answer and closeOverdue can get in. A failure such as
        // EINTR just rebuilds the set.
        if (poll(ready.data(), ready.size(), -1) < 0)
            continue;

        uint64_t drained = 0;
        // Reading sets the counter back to zero; otherwise the next poll would return at once.
        if (ready[0].revents != 0 && ::read(m_wake, &drained, sizeof drained) < 0)
            drained = 0;
        const std::scoped_lock lock(m_mutex);
        for (size_t index = 1; index < ready.size(); ++index) {
            if (ready[index].revents == 0)
                continue;
            if (ids[index] == 0) {
                accept();
                continue;
            }
            // An earlier entry of this round may have ended this connection through
            // keepWithinBounds, so the id is looked up afresh.
            const auto found = m_open.find(ids[index]);
            if (found == m_open.end())
                continue;
            if (ready[index].revents & POLLOUT)
                transmit(found->second);
            if (ready[index].revents & (POLLIN | POLLHUP | POLLERR))
                receive(found->first, found->second);
            const Connection& connection = found->second;
            // Having sent everything ends a connection only in Writing: after a 100 Continue the
            // phase is still Reading, and the body is yet to come.
            if (connection.socket < 0 ||
                (connection.phase == Phase::Writing && connection.sent == connection.output.size()))
                end(found->first);
            else
                keepWithinBounds();
        }
    }
}

void HttpListener::Connections::accept()
{
    for (;;) {
        const int socket = accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors: wait until one of ours is closed instead of being woken again at once.
            m_acceptPaused = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
            return;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        m_open.emplace(++m_lastId, Connection{.socket = socket, .deadline = Clock::monotonic() + kRequestTime});
        keepWithinBounds();
    }
}

void HttpListener::Connections::receive(HttpCallId id, Connection& connection)
{
    std::array<char, 65536> chunk;
    const ssize_t size = recv(connection.socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (size < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // A size of 0 means that the client has closed. The entry stays in the table with socket -1,
    // because run still holds a reference to it and erases it afterwards.
    if (size <= 0 || connection.phase != Phase::Reading) {
        closeSocket(std::exchange(connection.socket, -1));
        return;
    }
    connection.input.append(chunk.data(), static_cast<size_t>(size));

    const std::optional<HttpHead> head = readHttpHead(connection.input);
    if (!head)
        return;
    if (head->refusal)
        return reply(connection, formatHttpResponse({*head->refusal, "The request cannot be taken"}));
    // With a head of 120 bytes and a body of 500, the request is whole at 620. If 700 have come,
    // the last 80 are cut off, since a connection serves one request.
    if (connection.input.size() >= head->size + head->bodySize) {
        connection.input.resize(head->size + head->bodySize);
        return take(id, connection);
    }
    // The client may hold its body back until it is told to go on. The line is queued once, and
    // goes out when a later poll finds the socket writable.
    if (head->expectsContinue && !std::exchange(connection.continued, true))
        connection.output += kContinue;
}

void HttpListener::Connections::take(HttpCallId id, Connection& connection)
{
    std::string refusal;
    std::optional<ParsedRequest> parsed = parseHttpRequest(connection.input, refusal);
    if (!parsed)
        return reply(connection, std::move(refusal));
    connection.phase = Phase::Waiting;
    connection.headOnly = parsed->headOnly;
    connection.input.clear();
    m_calls.push_back({id, std::move(parsed->request)});
    // run holds the mutex here, so the callback must not call back into the listener, which would
    // lock it a second time.
    m_onCall();
}

void HttpListener::Connections::reply(Connection& connection, std::string bytes)
{
    connection.phase = Phase::Writing;
    connection.deadline = Clock::monotonic() + kAnswerTime;
    // Keeps the unsent rest of a 100 Continue ahead of the answer. If 10 of its 25 bytes are gone,
    // a 200-byte answer leaves 215 bytes to send from position 0.
    connection.output.erase(0, connection.sent);
    connection.output += bytes;
    connection.sent = 0;
}

void HttpListener::Connections::transmit(Connection& connection)
{
    while (connection.socket >= 0 && connection.sent < connection.output.size()) {
        // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
        // SIGPIPE, which by default kills the process.
        const ssize_t size = send(connection.socket, connection.output.data() + connection.sent,
                                  connection.output.size() - connection.sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (size < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (size <= 0) {
            closeSocket(std::exchange(connection.socket, -1));
            return;
        }
        connection.sent += static_cast<size_t>(size);
    }
}

// The id must be in the table, as the result of find is used unchecked. References to the
// connection are invalid afterwards. The freed descriptor lets accepting resume.
void HttpListener::Connections::end(HttpCallId id)
{
    const auto found = m_open.find(id);
    if (found->second.socket >= 0)
        closeSocket(found->second.socket);
    m_open.erase(found);
    m_acceptPaused = false;
}

void HttpListener::Connections::keepWithinBounds()
{
    endOldest(Phase::Reading, kMaxReading, kMaxReadingBytes,
              [](const Connection& connection) { return connection.input.size(); });
    // A client that does not read its answer would otherwise keep it here for as long as it is given.
    endOldest(Phase::Writing, std::numeric_limits<size_t>::max(), kMaxUnsentBytes,
              [](const Connection& connection) { return connection.output.size() - connection.sent; });
}

// With a limit of 64 MiB and connections that hold 40, 30 and 10, oldest first, the total of 80 is
// too much; ending the first leaves 40, and the loop stops.
void HttpListener::Connections::endOldest(Phase phase, size_t count, size_t bytes, size_t (*held)(const Connection&))
{
    size_t open = 0;
    size_t holding = 0;
    for (const Connection& connection : m_open | std::views::values) {
        if (connection.phase == phase) {
            ++open;
            holding += held(connection);
        }
    }
    // Ids grow with time, so the first in the phase is the oldest.
    for (auto oldest = m_open.begin(); oldest != m_open.end() && (open > count || holding > bytes);) {
        if (oldest->second.phase != phase) {
            ++oldest;
            continue;
        }
        --open;
        holding -= held(oldest->second);
        end((oldest++)->first);
    }
}

void HttpListener::Connections::wake()
{
    const uint64_t one = 1;
    if (m_wake >= 0 && write(m_wake, &one, sizeof one) < 0)
        return;  // The counter is full, so the thread is already being woken.
}

HttpListener::HttpListener(std::function<void()> onCall)
    : m_connections(std::make_unique<Connections>(std::move(onCall)))
{}

// Defined here because unique_ptr needs the complete Connections to delete it, and the header only
// declares that class.
HttpListener::~HttpListener() = default;

std::optional<uint16_t> HttpListener::listen(const std::string& address, uint16_t port, std::string& error)
{
    return m_connections->listen(address, port, error);
}

std::vector<HttpCall> HttpListener::takeCalls()
{
    return m_connections->takeCalls();
}

void HttpListener::requeue(HttpCall call)
{
    m_connections->requeue(std::move(call));
}

void HttpListener::answer(HttpCallId id, const HttpResponse& response)
{
    m_connections->answer(id, response);
}

void HttpListener::closeOverdue()
{
    m_connections->closeOverdue();
}

}  // namespace server

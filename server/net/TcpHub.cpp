#include "server/net/TcpHub.h"

#include "base/Clock.h"
#include "base/LogUtil.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <cerrno>
#include <map>
#include <vector>

namespace server {
namespace {

using asio::ip::tcp;

constexpr size_t kMaxUnsentBytes = 4 << 20;
/// Enough for a crowd that arrives at once; few enough that a stream of new connections leaves time for the rest.
constexpr size_t kAcceptsPerTurn = 16;

struct Link {
    LinkId id;
    tcp::socket socket;
    std::vector<uint8_t> chunk = std::vector<uint8_t>(TcpHub::kReadBytesPerTurn);  ///< Lent to the read in progress.
    bool reading = false;
    std::vector<uint8_t> writing{};  ///< Lent to the write in progress.
    std::vector<uint8_t> waiting{};
    double giveUpAt = 0;  ///< Once closed, in `Clock::monotonicSeconds`.
};

struct Acceptor {
    tcp::acceptor socket;
    uint16_t port = 0;
    bool accepting = false;
    size_t acceptedThisTurn = 0;
    double pausedUntil = 0;  ///< In `Clock::monotonicSeconds`.
    bool refused = false;    ///< The last accept failed for want of resources.
};

/// The failures after which the next accept would fail at once in the same way, however often it is tried.
bool isShortOfResources(const asio::error_code& failure)
{
    if (failure.category() != asio::system_category())
        return false;
    switch (failure.value()) {
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM: return true;
    default: return false;
    }
}

}  // namespace

/// A link is open while it is in `m_links`; the operations in progress keep a closed one alive until they end.
///
/// No completion starts an operation of the same kind on its link, so each `poll` of the context ends once what was
/// ready has been handled; the next turn starts them again.
class TcpHub::Sockets {
public:
    explicit Sockets(Listener& listener) : m_listener(listener) {}

    std::optional<uint16_t> listen(const std::string& address, uint16_t port, std::string& error)
    {
        const auto acceptor = std::make_shared<Acceptor>(tcp::acceptor(m_io));
        tcp::acceptor& socket = acceptor->socket;
        asio::error_code failure;
        const tcp::endpoint endpoint(asio::ip::make_address_v4(address, failure), port);
        if (failure || socket.open(tcp::v4(), failure) ||
            socket.set_option(tcp::acceptor::reuse_address(true), failure) || socket.bind(endpoint, failure) ||
            socket.listen(tcp::acceptor::max_listen_connections, failure)) {
            error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + failure.message();
            return std::nullopt;
        }
        acceptor->port = socket.local_endpoint(failure).port();
        m_acceptors.push_back(acceptor);
        accept(acceptor);
        return acceptor->port;
    }

    void stopListening()
    {
        asio::error_code ignored;
        for (const auto& acceptor : std::exchange(m_acceptors, {}))
            acceptor->socket.close(ignored);
    }

    void send(LinkId id, std::span<const uint8_t> bytes)
    {
        const auto found = m_links.find(id);
        if (found == m_links.end())
            return;
        const std::shared_ptr<Link> link = found->second;
        if (link->waiting.size() > kMaxUnsentBytes) {
            asio::post(m_io, [this, link] { lose(*link); });
            return;
        }
        link->waiting.insert(link->waiting.end(), bytes.begin(), bytes.end());
        if (link->writing.empty())
            write(link);
    }

    void close(LinkId id)
    {
        const auto closed = m_links.extract(id);
        if (!closed)
            return;
        const std::shared_ptr<Link>& link = closed.mapped();
        if (link->writing.empty())
            return hangUp(*link);
        link->giveUpAt = Clock::monotonicSeconds() + kClosingPatienceSeconds;
        m_closing.push_back(link);
    }

    void poll(std::chrono::milliseconds patience)
    {
        startTurn();
        if (m_io.poll() == 0 && patience.count() > 0 && m_io.run_one_for(patience) > 0)
            m_io.poll();
    }

    void wake()
    {
        asio::post(m_io, [] {});
    }

private:
    void startTurn()
    {
        const double now = Clock::monotonicSeconds();
        for (const auto& acceptor : m_acceptors) {
            acceptor->acceptedThisTurn = 0;
            if (!acceptor->accepting && now >= acceptor->pausedUntil)
                accept(acceptor);
        }
        for (const auto& [id, link] : m_links) {
            if (!link->reading)
                read(link);
        }
        std::erase_if(m_closing, [now](const std::shared_ptr<Link>& link) {
            if (link->socket.is_open() && now < link->giveUpAt)
                return false;
            cutOff(*link);
            return true;
        });
    }

    void accept(const std::shared_ptr<Acceptor>& acceptor)
    {
        acceptor->accepting = true;
        acceptor->socket.async_accept([this, acceptor](asio::error_code failure, tcp::socket socket) {
            acceptor->accepting = false;
            if (!acceptor->socket.is_open())
                return;
            if (failure)
                return refused(*acceptor, failure);
            if (std::exchange(acceptor->refused, false))
                LogUtil::info("server: accepting connections on port %d again", acceptor->port);
            open(std::move(socket), acceptor->port);
            if (++acceptor->acceptedThisTurn < kAcceptsPerTurn)
                accept(acceptor);
        });
    }

    /// The next turn tries again; after a lack of resources, only once the pause is over. The connection that could
    /// not be taken waits in the backlog meanwhile.
    static void refused(Acceptor& acceptor, const asio::error_code& failure)
    {
        if (!isShortOfResources(failure))
            return;
        acceptor.pausedUntil = Clock::monotonicSeconds() + TcpHub::kAcceptPauseSeconds;
        if (!std::exchange(acceptor.refused, true))
            LogUtil::error("server: cannot accept connections on port %d for now: %s", acceptor.port,
                           failure.message());
    }

    void open(tcp::socket socket, uint16_t port)
    {
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const auto link = std::make_shared<Link>(++m_lastId, std::move(socket));
        m_links.emplace(link->id, link);
        m_listener.onOpened(link->id, port);
        read(link);
    }

    void read(const std::shared_ptr<Link>& link)
    {
        const size_t room = std::min(m_listener.room(link->id), kReadBytesPerTurn);
        if (room == 0)
            return;
        link->reading = true;
        link->socket.async_read_some(asio::buffer(link->chunk.data(), room),
                                     [this, link](asio::error_code failure, size_t size) {
                                         link->reading = false;
                                         if (!m_links.contains(link->id))
                                             return;
                                         if (failure)
                                             return lose(*link);
                                         m_listener.onData(link->id, std::span(link->chunk).first(size));
                                     });
    }

    void write(const std::shared_ptr<Link>& link)
    {
        link->writing = std::exchange(link->waiting, {});
        asio::async_write(link->socket, asio::buffer(link->writing), [this, link](asio::error_code failure, size_t) {
            link->writing.clear();
            if (failure)
                lose(*link);
            else if (!link->waiting.empty())
                write(link);
            else if (!m_links.contains(link->id))
                hangUp(*link);
        });
    }

    void lose(Link& link)
    {
        hangUp(link);
        if (m_links.erase(link.id) > 0)
            m_listener.onLost(link.id);
    }

    static void hangUp(Link& link)
    {
        asio::error_code ignored;
        link.socket.close(ignored);
    }

    /// Closes without sending what waits, so that the system does not keep trying either.
    static void cutOff(Link& link)
    {
        asio::error_code ignored;
        link.socket.set_option(asio::socket_base::linger(true, 0), ignored);
        link.socket.close(ignored);
    }

    Listener& m_listener;
    asio::io_context m_io{1};
    asio::executor_work_guard<asio::io_context::executor_type> m_keepRunning{m_io.get_executor()};
    std::vector<std::shared_ptr<Acceptor>> m_acceptors;
    std::map<LinkId, std::shared_ptr<Link>> m_links;
    std::vector<std::shared_ptr<Link>> m_closing;  ///< Closed, and still sending what was sent before.
    LinkId m_lastId = 0;
};

TcpHub::TcpHub(Listener& listener) : m_sockets(std::make_unique<Sockets>(listener)) {}

TcpHub::~TcpHub() = default;

std::optional<uint16_t> TcpHub::listen(const std::string& address, uint16_t port, std::string& error)
{
    return m_sockets->listen(address, port, error);
}

void TcpHub::stopListening()
{
    m_sockets->stopListening();
}

void TcpHub::send(LinkId link, std::span<const uint8_t> bytes)
{
    m_sockets->send(link, bytes);
}

void TcpHub::close(LinkId link)
{
    m_sockets->close(link);
}

void TcpHub::poll(std::chrono::milliseconds patience)
{
    m_sockets->poll(patience);
}

void TcpHub::wake()
{
    m_sockets->wake();
}

}  // namespace server

#include "server/net/TcpHub.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <array>
#include <map>
#include <vector>

namespace server {
namespace {

using asio::ip::tcp;

constexpr size_t kMaxUnsentBytes = 4 << 20;

struct Link {
    LinkId id;
    tcp::socket socket;
    std::array<uint8_t, 4096> chunk{};
    std::vector<uint8_t> writing{};  ///< Lent to the write in progress.
    std::vector<uint8_t> waiting{};
};

}  // namespace

/// A link is open while it is in `m_links`; the operations in progress keep a closed one alive until they end.
class TcpHub::Sockets {
public:
    explicit Sockets(Listener& listener) : m_listener(listener) {}

    std::optional<uint16_t> listen(const std::string& address, uint16_t port, std::string& error)
    {
        const auto acceptor = std::make_shared<tcp::acceptor>(m_io);
        asio::error_code failure;
        const tcp::endpoint endpoint(asio::ip::make_address_v4(address, failure), port);
        if (failure || acceptor->open(tcp::v4(), failure) ||
            acceptor->set_option(tcp::acceptor::reuse_address(true), failure) || acceptor->bind(endpoint, failure) ||
            acceptor->listen(tcp::acceptor::max_listen_connections, failure)) {
            error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + failure.message();
            return std::nullopt;
        }
        const uint16_t boundPort = acceptor->local_endpoint(failure).port();
        m_acceptors.push_back(acceptor);
        accept(acceptor, boundPort);
        return boundPort;
    }

    void stopListening()
    {
        asio::error_code ignored;
        for (const auto& acceptor : std::exchange(m_acceptors, {}))
            acceptor->close(ignored);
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
        if (closed && closed.mapped()->writing.empty())
            hangUp(*closed.mapped());
    }

    void poll(std::chrono::milliseconds patience)
    {
        if (m_io.poll() == 0 && patience.count() > 0)
            m_io.run_one_for(patience);
    }

    void wake()
    {
        asio::post(m_io, [] {});
    }

private:
    void accept(const std::shared_ptr<tcp::acceptor>& acceptor, uint16_t port)
    {
        acceptor->async_accept([this, acceptor, port](asio::error_code failure, tcp::socket socket) {
            if (!acceptor->is_open())
                return;
            accept(acceptor, port);
            if (failure)
                return;
            socket.set_option(tcp::no_delay(true), failure);
            const auto link = std::make_shared<Link>(++m_lastId, std::move(socket));
            m_links.emplace(link->id, link);
            m_listener.onOpened(link->id, port);
            read(link);
        });
    }

    void read(const std::shared_ptr<Link>& link)
    {
        link->socket.async_read_some(asio::buffer(link->chunk), [this, link](asio::error_code failure, size_t size) {
            if (!m_links.contains(link->id))
                return;
            if (failure)
                return lose(*link);
            m_listener.onData(link->id, std::span(link->chunk).first(size));
            read(link);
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

    Listener& m_listener;
    asio::io_context m_io{1};
    asio::executor_work_guard<asio::io_context::executor_type> m_keepRunning{m_io.get_executor()};
    std::vector<std::shared_ptr<tcp::acceptor>> m_acceptors;
    std::map<LinkId, std::shared_ptr<Link>> m_links;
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

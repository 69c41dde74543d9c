#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace server {

/// Names one TCP connection; never reused, and never 0.
using LinkId = uint64_t;

/// Listening sockets and their connections. It has no thread: everything happens inside `poll`.
class TcpHub {
public:
    class Listener {
    public:
        virtual void onOpened(LinkId link, uint16_t localPort) = 0;
        virtual void onData(LinkId link, std::span<const uint8_t> bytes) = 0;
        /// The peer has gone, or does not take what is sent. Not called for a link that `close` ended.
        virtual void onLost(LinkId link) = 0;

    protected:
        ~Listener() = default;
    };

    explicit TcpHub(Listener& listener);
    ~TcpHub();

    /// Accepts connections on `port` (0: any free one) and returns it; nothing, with the reason in `error`, on failure.
    [[nodiscard]] std::optional<uint16_t> listen(const std::string& address, uint16_t port, std::string& error);
    void stopListening();

    void send(LinkId link, std::span<const uint8_t> bytes);
    /// Ends the link once what was sent has gone out.
    void close(LinkId link);

    /// Handles what is ready; when nothing is, waits up to `patience` for it or for `wake`.
    void poll(std::chrono::milliseconds patience);
    /// Ends the wait of `poll`. The one call that any thread may make.
    void wake();

private:
    class Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

}  // namespace server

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
///
/// Each `poll` is one turn, and every connection has the same share of it: one read of a few kilobytes, and no more
/// than its listener has `room` for. What a connection sends beyond that waits in the system's buffers, so that one
/// that never stops cannot keep the others, or the rest of the turn, waiting. When the system is out of descriptors,
/// accepting pauses for a while and the open connections are served as before.
class TcpHub {
public:
    class Listener {
    public:
        virtual void onOpened(LinkId link, uint16_t localPort) = 0;
        /// How many more bytes the link may deliver now; with 0 it is not read until a later turn.
        [[nodiscard]] virtual size_t room(LinkId link) const = 0;
        /// At most `room` bytes, in the order in which they came.
        virtual void onData(LinkId link, std::span<const uint8_t> bytes) = 0;
        /// The peer has gone, or does not take what is sent. Not called for a link that `close` ended.
        virtual void onLost(LinkId link) = 0;

    protected:
        ~Listener() = default;
    };

    /// The most that one connection delivers in a turn.
    static constexpr size_t kReadBytesPerTurn = 8192;
    /// How long accepting pauses when the system refuses a new connection for want of descriptors or memory.
    static constexpr double kAcceptPauseSeconds = 0.5;
    /// How long a closed link may take to deliver what was sent before it. A peer that has not read it by then is cut
    /// off, and what it was sent is dropped.
    static constexpr double kClosingPatienceSeconds = 10;

    explicit TcpHub(Listener& listener);
    ~TcpHub();

    /// Accepts connections on `port` (0: any free one) and returns it; nothing, with the reason in `error`, on failure.
    [[nodiscard]] std::optional<uint16_t> listen(const std::string& address, uint16_t port, std::string& error);
    void stopListening();

    void send(LinkId link, std::span<const uint8_t> bytes);
    /// Ends the link once what was sent has gone out, or after `kClosingPatienceSeconds` at the most.
    void close(LinkId link);

    /// Takes one turn; when nothing is ready, waits up to `patience` for something or for `wake`.
    void poll(std::chrono::milliseconds patience);
    /// Ends the wait of `poll`. The one call that any thread may make.
    void wake();

private:
    class Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

}  // namespace server

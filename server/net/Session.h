#pragma once

#include "server/net/TcpHub.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace server {

using Frame = std::vector<uint8_t>;

/// One login of a player. It outlives a broken connection and keeps the frames that it sent, so that a client that
/// comes back gets exactly those that it missed.
///
/// What it keeps is bounded: frames that have gone out are forgotten, oldest first, beyond a number and a size; those
/// that have not are never forgotten, and a session whose unsent frames outgrow `kMaxKeptBytes` must end.
class Session {
public:
    /// What a session keeps of the frames that went out, and the most that may wait for a client that is away.
    static constexpr size_t kMaxKeptBytes = 1 << 20;
    static constexpr size_t kMaxKeptFrames = 4096;

    explicit Session(std::string secret) : checkText(std::move(secret)) {}

    void append(Frame frame);
    /// The frames that have not gone out on the present connection.
    [[nodiscard]] std::vector<Frame> takeUnsent();
    /// Whether the frames that have not gone out take more than `kMaxKeptBytes`.
    [[nodiscard]] bool hasOutgrownItsBacklog() const { return m_unsentBytes > kMaxKeptBytes; }

    /// Goes back to the client's place: it has seen `count` frames, the last of which had this MD5. False when the
    /// session has no such place.
    [[nodiscard]] bool rewind(uint32_t count, const std::string& lastDigest);

    const std::string checkText;  ///< What a client must know to resume the session.
    LinkId link = 0;              ///< 0 while the connection is broken.
    double brokenSince = 0;
    std::string nonsense;  ///< Why the client is about to be dropped; empty while it behaves.

private:
    void forgetWhatWasSent();

    std::deque<Frame> m_frames;
    size_t m_forgotten = 0;  ///< Frames that came before the first one kept.
    size_t m_sent = 0;       ///< Counted from the session's start.
    size_t m_keptBytes = 0;
    size_t m_unsentBytes = 0;
};

}  // namespace server

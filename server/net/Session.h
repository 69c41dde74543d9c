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
class Session {
public:
    explicit Session(std::string secret) : checkText(std::move(secret)) {}

    void append(Frame frame);
    /// The frames that have not gone out on the present connection.
    [[nodiscard]] std::vector<Frame> takeUnsent();

    /// Goes back to the client's place: it has seen `count` frames, the last of which had this MD5. False when the
    /// session has no such place.
    [[nodiscard]] bool rewind(uint32_t count, const std::string& lastDigest);

    const std::string checkText;  ///< What a client must know to resume the session.
    LinkId link = 0;              ///< 0 while the connection is broken.
    double brokenSince = 0;
    std::string nonsense;  ///< Why the client is about to be dropped; empty while it behaves.

private:
    std::deque<Frame> m_frames;
    size_t m_forgotten = 0;  ///< Frames that came before the first one kept.
    size_t m_sent = 0;       ///< Counted from the session's start.
};

}  // namespace server

#pragma once

#include "protocol/MsgFrame.h"
#include "server/Player.h"
#include "server/World.h"
#include "server/net/Http.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

class Server;

/// A test's hold on a server that it polls itself: what went over the wire, and ways to make things go wrong. What is
/// particular to a feature ("deal this card") is a method of that feature: `control.feature<Levels>()`.
///
/// It must not outlive its server. What it sends leaves at the server's next poll.
class Control {
public:
    /// A frame as it crossed the wire.
    struct Frame {
        bool fromClient = false;
        uint16_t id = 0;
        std::vector<uint8_t> bytes;
    };

    explicit Control(Server& server);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control();

    World& world() const;
    template <class T>
    T& feature() const
    {
        return world().feature<T>();
    }
    /// The newest account that is online, or else the newest account. There must be one.
    Player& player() const;

    // The game connection

    /// Sends to every player who is online.
    void push(const IMsg& message);
    void pushBytes(const std::vector<uint8_t>& bytes);
    /// The next `Request` gets this answer instead of being handled.
    template <class Request>
    void answerNext(const IMsg& answer)
    {
        answerNext(Request::kId, encodeFrame(answer));
    }
    template <class Request>
    void ignoreNext()
    {
        answerNext(Request::kId, {});
    }
    void answerNext(uint16_t requestId, const std::vector<uint8_t>& bytes);
    /// Breaks every connection. The sessions can be resumed.
    void cut();
    /// While stalled, connections stay open but nothing is handled or sent.
    void stall(bool stalled = true);
    bool isStalled() const;
    /// Cuts, and refuses connections to the login and game servers until `comeBack`.
    void goDown();
    [[nodiscard]] bool comeBack();
    size_t connectionCount() const;

    // HTTP. `pathPart` matches every path that contains it, until `restoreUrl`.

    void answerUrl(const std::string& pathPart, int status, const std::string& body = {});
    void stallUrl(const std::string& pathPart);
    void restoreUrl(const std::string& pathPart);
    size_t stalledRequestCount() const;

    // What was seen since the start or `forgetTraffic`, oldest first

    const std::vector<Frame>& frames() const { return m_frames; }
    std::vector<uint16_t> receivedIds() const { return ids(true); }
    std::vector<uint16_t> sentIds() const { return ids(false); }
    template <class Msg>
    std::vector<Msg> received() const
    {
        return messages<Msg>(true);
    }
    template <class Msg>
    std::vector<Msg> sent() const
    {
        return messages<Msg>(false);
    }
    std::vector<HttpRequest> requests(const std::string& pathPart = {}) const;
    void forgetTraffic();

    /// Why clients were dropped since the last call.
    std::vector<std::string> takeDrops() { return std::exchange(m_drops, {}); }

private:
    std::vector<uint16_t> ids(bool fromClient) const;

    template <class Msg>
    std::vector<Msg> messages(bool fromClient) const
    {
        std::vector<Msg> found;
        for (const Frame& frame : m_frames) {
            if (frame.fromClient != fromClient || frame.id != Msg::kId)
                continue;
            if (const DecodedFrame decoded = decodeFrame(frame.bytes); decoded.message)
                found.push_back(static_cast<const Msg&>(*decoded.message));
        }
        return found;
    }

    Server& m_server;
    std::vector<Frame> m_frames;
    std::vector<HttpRequest> m_requests;
    std::vector<std::string> m_drops;
};

}  // namespace server

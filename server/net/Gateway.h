#pragma once

#include "protocol/FrameSplitter.h"
#include "server/Feature.h"
#include "server/net/Session.h"
#include "server/net/TcpHub.h"

#include <functional>
#include <map>
#include <string>

struct MsgClientLoginToG;
struct MsgClientLoginToL;
struct MsgClientReConnect;

namespace server {

/// The login server and the game server's door: logs players in, resumes their sessions, hands their messages to the
/// features and drops whoever sends nonsense.
class Gateway final : private TcpHub::Listener {
public:
    enum class Direction { FromClient, ToClient };

    explicit Gateway(World& world);

    TcpHub& hub() { return m_hub; }

    /// Opens the two ports of the world's endpoints, and fills in those that were 0.
    [[nodiscard]] bool listen(std::string& error);
    /// Handles the frames that have arrived, and ends what has waited too long.
    void handleInput();
    /// Sends what the sessions have gathered.
    void flush();

    void cutAll();
    void setStalled(bool stalled) { m_stalled = stalled; }
    bool isStalled() const { return m_stalled; }
    /// The next message of that id gets `answer`, which may be empty, instead of being handled.
    void answerNext(uint16_t id, Frame answer) { m_cannedAnswers.emplace(id, std::move(answer)); }
    size_t connectionCount() const { return m_connections.size(); }

    std::function<void(Direction, const Frame&)> onFrame;
    std::function<void(const std::string& reason)> onDrop;

private:
    struct Connection {
        bool toGameServer = false;
        double openedAt = 0;
        FrameSplitter input;
        Player* player = nullptr;  ///< Null until the login.
    };

    void onOpened(LinkId link, uint16_t localPort) override;
    size_t room(LinkId link) const override;
    void onData(LinkId link, std::span<const uint8_t> bytes) override;
    void onLost(LinkId link) override;

    void handleFrames(LinkId link);
    void handleFrame(LinkId link, const Frame& frame);
    void handleMessage(LinkId link, const IMsg& message);
    void referToGameServer(LinkId link, const MsgClientLoginToL& request);
    void logIn(LinkId link, const MsgClientLoginToG& request);
    void resume(LinkId link, const MsgClientReConnect& request);
    void attach(LinkId link, Player& player);
    void logOut(Player& player, LogoutReason reason);
    void endOverdue();

    void send(LinkId link, const std::vector<Frame>& frames);
    void reply(LinkId link, const IMsg& message);
    void drop(LinkId link, const std::string& reason);
    void close(LinkId link);

    World& m_world;
    TcpHub m_hub{*this};
    std::map<LinkId, Connection> m_connections;
    std::map<int64_t, std::string> m_tickets;  ///< By player: the check text that the login server gave out.
    std::multimap<uint16_t, Frame> m_cannedAnswers;
    bool m_stalled = false;
};

}  // namespace server

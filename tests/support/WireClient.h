#pragma once

#include "protocol/FrameSplitter.h"
#include "protocol/MsgFrame.h"
#include "support/Abandon.h"
#include "support/LocalServers.h"

#include <string>
#include <vector>

/// A player who is only a socket: for testing the servers without the game, and as a second person in a scenario.
/// Each call polls the servers until they have answered, without moving the clock.
class WireClient {
public:
    /// Signs in as the guest of that device, but does not connect.
    explicit WireClient(LocalServers& servers, const std::string& deviceId = "wire-client");
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;
    ~WireClient() { hangUp(); }

    /// Goes through the login server to the game server, and returns the game server's result.
    uint32_t logIn();
    /// Connects again and asks for what was missed. False when the server hangs up instead.
    bool resume();
    void connect(uint16_t port);
    void hangUp();
    [[nodiscard]] bool isConnected();

    void send(const IMsg& message) { sendBytes(encodeFrame(message)); }
    void sendBytes(const std::vector<uint8_t>& bytes);

    /// The ids of the messages that have come and have not been taken, oldest first.
    std::vector<uint16_t> ids();
    /// Takes all of one kind.
    template <class Msg>
    std::vector<Msg> takeAll()
    {
        std::vector<Msg> messages;
        for (const auto& message : extract(Msg::kId, SIZE_MAX))
            messages.push_back(static_cast<const Msg&>(*message));
        return messages;
    }
    /// Takes the oldest of one kind; the test fails when there is none.
    template <class Msg>
    Msg take(Caller caller = Caller::current())
    {
        const auto found = extract(Msg::kId, 1);
        if (found.empty())
            abandonTest("message " + std::to_string(Msg::kId) + " has not come", caller);
        return static_cast<const Msg&>(*found.front());
    }
    /// Forgets all that has come so far.
    void clear();

    /// The server's side of this account.
    server::Player& player();

    int64_t playerId = 0;
    std::string accessKey;
    std::string checkText;

private:
    std::vector<std::unique_ptr<IMsg>> extract(uint16_t id, size_t most);
    void exchange();
    bool receive();
    void accept(std::span<const uint8_t> frame);

    LocalServers& m_servers;
    int m_socket = -1;
    FrameSplitter m_input;
    std::vector<std::unique_ptr<IMsg>> m_inbox;

    bool m_loggedIn = false;
    uint32_t m_count = 0;
    std::string m_lastDigest;
};

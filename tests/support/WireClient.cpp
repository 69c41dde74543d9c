/*
 * Speaks the client's side of the protocol over a loopback socket and drives the servers by
 * polling them itself. Connecting, sending and reading the inbox go through `exchange`, which lets
 * the servers work and reads until nothing more comes; `receive` cuts the bytes into frames, and
 * `accept` decodes each into `m_inbox`, where `extract` finds it. `resume` needs an earlier
 * `logIn`, because it presents the check text, message count and last digest gathered since then.
 */
#include "support/WireClient.h"

#include "base/JsonValue.h"
#include "base/Md5.h"
#include "protocol/LoginMessages.h"
#include "server/DeploymentKeys.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

WireClient::WireClient(LocalServers& servers, const std::string& deviceId) : m_servers(servers)
{
    server::World& world = m_servers.control().world();
    const std::string signature = Md5::of(deviceId + world.state<server::DeploymentKeys>().signingKey + "0");
    const server::HttpResponse reply = world.dispatch(
        {"/public/guest_user_login_vorn", {{"m_guest", deviceId}, {"m_key", "0"}, {"m_data", signature}}});
    const JsonValue account = JsonValue::parse(reply.body)["result"]["0"];
    playerId = account["vornid"].asInt64();
    accessKey = account["access_key"].asString();
}

uint32_t WireClient::logIn()
{
    server::World& world = m_servers.control().world();
    connect(world.endpoints().loginPort);
    send(MsgClientLoginToL::of(playerId, accessKey, ""));
    const auto referral = take<MsgLoginServerValidate>();
    checkText = referral.checkText;

    // The count and digest describe one game session, so a new login starts them afresh, while
    // `resume` must leave them as they are.
    m_count = 0;
    m_lastDigest.clear();
    connect(static_cast<uint16_t>(referral.gameServerPort));
    send(MsgClientLoginToG::of(world.gameId(), playerId, checkText, "", "", 2, 1000));
    return take<MsgGameServerLoginResp>().result;
}

bool WireClient::resume()
{
    connect(m_servers.control().world().endpoints().gamePort);
    send(MsgClientReConnect::of(playerId, checkText, 2, 1000, m_lastDigest, 0, m_count));
    // A server that hangs up sends no answer, and `take` would then fail the test instead of
    // letting this return false.
    return isConnected() && take<MsgGameServerLoginResp>().result == 0;
}

void WireClient::connect(uint16_t port)
{
    hangUp();
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Small messages leave at once instead of being held back to be merged, as `exchange` counts
    // on their having arrived.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        abandonTest("the server refuses connections");
    exchange();
}

void WireClient::hangUp()
{
    if (m_socket >= 0)
        close(std::exchange(m_socket, -1));
    // Half a frame is useless to the next connection. Whole messages stay in `m_inbox` and can
    // still be taken.
    m_input.reset();
    m_loggedIn = false;
}

bool WireClient::isConnected()
{
    exchange();
    return m_socket >= 0;
}

void WireClient::sendBytes(const std::vector<uint8_t>& bytes)
{
    // MSG_NOSIGNAL turns a closed connection into an error here; otherwise SIGPIPE would end the
    // whole test process.
    if (::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        abandonTest("cannot send: the connection is closed");
    exchange();
}

std::vector<uint16_t> WireClient::ids()
{
    exchange();
    std::vector<uint16_t> found;
    for (const auto& message : m_inbox)
        found.push_back(message->getMsgId());
    return found;
}

void WireClient::clear()
{
    exchange();
    m_inbox.clear();
}

server::Player& WireClient::player()
{
    return *m_servers.control().world().findPlayer(playerId);
}

std::vector<std::unique_ptr<IMsg>> WireClient::extract(uint16_t id, size_t most)
{
    exchange();
    std::vector<std::unique_ptr<IMsg>> found;
    // Taken messages leave nulls behind, which are erased after the loop, so both lists keep the
    // order of arrival.
    for (auto& message : m_inbox) {
        if (message->getMsgId() == id && found.size() < most)
            found.push_back(std::move(message));
    }
    std::erase(m_inbox, nullptr);
    return found;
}

// On loopback, what was sent has arrived when the call returns.
void WireClient::exchange()
{
    do
        m_servers.poll();
    while (receive());
}

bool WireClient::receive()
{
    std::array<uint8_t, 65536> chunk;
    // Zero means that the server closed the connection or that there is no socket; EAGAIN only
    // means that nothing is waiting, and keeps the connection.
    const ssize_t size = m_socket >= 0 ? recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT) : 0;
    if (size == 0 || (size < 0 && errno != EAGAIN))
        hangUp();
    if (size <= 0)
        return false;
    m_input.append(std::span(chunk).first(static_cast<size_t>(size)));
    // A chunk may end inside a frame; the rest waits in `m_input` for the next read.
    for (auto frame = m_input.next(); !frame.empty(); frame = m_input.next())
        accept(frame);
    return true;
}

void WireClient::accept(std::span<const uint8_t> frame)
{
    DecodedFrame decoded = decodeFrame(frame);
    if (!decoded.message || decoded.consumed != decoded.size)
        abandonTest("the server sent a malformed message " + std::to_string(decoded.id));
    // Runs before the flag is set, so the login response itself is not counted: after it and two
    // more messages, the count is 2 and the digest is that of the second.
    if (m_loggedIn) {
        ++m_count;
        m_lastDigest = Md5::of(frame);
    }
    m_loggedIn |= decoded.id == MsgGameServerLoginResp::kId;
    m_inbox.push_back(std::move(decoded.message));
}

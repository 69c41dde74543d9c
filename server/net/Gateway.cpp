#include "server/net/Gateway.h"

#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "protocol/EarnCoinMessages.h"
#include "protocol/EventCenterMessages.h"
#include "protocol/LobbyMessages.h"
#include "protocol/LoginMessages.h"
#include "protocol/MsgFrame.h"
#include "protocol/NoticeMessages.h"
#include "protocol/RoundMessages.h"
#include "server/Secrets.h"
#include "server/World.h"
#include "server/features/Accounts.h"

namespace server {
namespace {

constexpr double kLoginPatienceSeconds = 60;
constexpr double kResumePatienceSeconds = 300;
constexpr size_t kCheckTextBytes = 16;
/// What a connection may have sent and not had handled. Each turn handles every whole frame, so only a stalled server
/// comes near it.
constexpr size_t kMaxUnreadBytes = 2 * (kMaxFrameSize + 1);

enum class LoginResult : uint32_t { LoggedIn = 0, WrongGame = 1, SignInAgain = 6 };

MsgGameServerLoginResp loginAnswer(LoginResult result)
{
    return MsgGameServerLoginResp::of(static_cast<uint32_t>(result), 0);
}

/// What an honest client sends and no feature needs an answer to: records for the log, notes of where the player is,
/// and the login's messages, which a client's timers may send again. Any other message that no feature handles is
/// one that only the server sends, or nobody.
bool needsNoAnswer(uint16_t id)
{
    switch (id) {
    case MsgGMCmd::kId:
    case MsgLog::kId:
    case MsgActivityPopupReq::kId:
    case MsgUiSwitch::kId:
    case MsgEnterGameReq::kId:
    case MsgGoonBingoReq::kId:
    case MsgLevelAwardGetReq::kId:
    case MsgSlotGiveTaskReq::kId:
    case MsgClientLoginToL::kId:
    case MsgClientLoginToG::kId:
    case MsgClientReConnect::kId: return true;
    default: return false;
    }
}

template <class Msg>
const Msg* as(const IMsg& message)
{
    return message.getMsgId() == Msg::kId ? static_cast<const Msg*>(&message) : nullptr;
}

}  // namespace

Gateway::Gateway(World& world) : m_world(world) {}

bool Gateway::listen(std::string& error)
{
    Endpoints& endpoints = m_world.endpoints();
    for (uint16_t* port : {&endpoints.loginPort, &endpoints.gamePort}) {
        const std::optional<uint16_t> bound = m_hub.listen(endpoints.address, *port, error);
        if (!bound)
            return false;
        *port = *bound;
    }
    return true;
}

void Gateway::handleInput()
{
    if (m_stalled)
        return;
    for (auto next = m_connections.begin(); next != m_connections.end();) {
        const LinkId link = next->first;
        handleFrames(link);  // May close any connection.
        next = m_connections.upper_bound(link);
    }
    endOverdue();
}

void Gateway::flush()
{
    if (m_stalled)
        return;
    for (const auto& [link, connection] : m_connections) {
        if (connection.player)
            send(link, connection.player->m_session->takeUnsent());
    }
}

void Gateway::cutAll()
{
    while (!m_connections.empty())
        close(m_connections.begin()->first);
}

void Gateway::onOpened(LinkId link, uint16_t localPort)
{
    Connection& connection = m_connections[link];
    connection.toGameServer = localPort == m_world.endpoints().gamePort;
    connection.openedAt = m_world.seconds();
}

size_t Gateway::room(LinkId link) const
{
    const auto found = m_connections.find(link);
    if (m_stalled || found == m_connections.end())
        return 0;
    return kMaxUnreadBytes - std::min(kMaxUnreadBytes, found->second.input.getPending().size());
}

void Gateway::onData(LinkId link, std::span<const uint8_t> bytes)
{
    m_connections.at(link).input.append(bytes);
}

void Gateway::onLost(LinkId link)
{
    if (!m_stalled)
        handleFrames(link);  // A client says good-bye just before it hangs up.
    close(link);
}

void Gateway::handleFrames(LinkId link)
{
    while (m_connections.contains(link)) {
        Connection& connection = m_connections.at(link);
        if (connection.player && !connection.player->m_session->nonsense.empty())
            return drop(link, connection.player->m_session->nonsense);
        if (connection.input.isBroken())
            return drop(link, "a frame is shorter than its header");
        const std::span<const uint8_t> frame = connection.input.next();
        if (frame.empty())
            return;
        handleFrame(link, {frame.begin(), frame.end()});
    }
}

void Gateway::handleFrame(LinkId link, const Frame& frame)
{
    if (onFrame)
        onFrame(Direction::FromClient, frame);

    // A client speaks for nobody but itself: what only the host or the game's own threads may say is nonsense from it.
    // The codec forgives a body of the wrong size; writing the message again shows one.
    const DecodedFrame decoded = decodeFrame(frame, MsgOrigin::Server);
    if (decoded.status == DecodedFrame::Status::Refused)
        return drop(link, strformat("message %d is not a client's to send", decoded.id));
    if (!decoded.message || encodeFrame(*decoded.message).size() != frame.size())
        return drop(link, strformat("message %d is unknown or malformed", decoded.id));

    const auto canned = m_cannedAnswers.lower_bound(decoded.id);
    if (canned == m_cannedAnswers.end() || canned->first != decoded.id)
        return handleMessage(link, *decoded.message);

    Frame answer = std::move(m_cannedAnswers.extract(canned).mapped());
    if (answer.empty())
        return;
    if (Player* player = m_connections.at(link).player)
        player->m_session->append(std::move(answer));
    else
        send(link, {answer});
}

void Gateway::handleMessage(LinkId link, const IMsg& message)
{
    const Connection& connection = m_connections.at(link);
    if (connection.player) {
        if (as<MsgDownline>(message))
            logOut(*connection.player, LogoutReason::Quit);
        else if (!m_world.dispatch(*connection.player, message) && !needsNoAnswer(message.getMsgId()))
            drop(link, strformat("message %d is not a client's to send", message.getMsgId()));
    } else if (const auto* toLogin = as<MsgClientLoginToL>(message); toLogin && !connection.toGameServer) {
        referToGameServer(link, *toLogin);
    } else if (const auto* toGame = as<MsgClientLoginToG>(message); toGame && connection.toGameServer) {
        logIn(link, *toGame);
    } else if (const auto* again = as<MsgClientReConnect>(message); again && connection.toGameServer) {
        resume(link, *again);
    }
    // Anything else is skipped: a client's timers go on sending while it reconnects.
}

// The answer has no result, so a bad key gets a check text that the game server refuses. The connection stays open:
// the client would take a break reported now for one of its next connection.
void Gateway::referToGameServer(LinkId link, const MsgClientLoginToL& request)
{
    const std::string checkText = secrets::randomText(kCheckTextBytes);
    const Player* player = m_world.findPlayer(static_cast<int64_t>(request.playerId));
    if (player && Accounts::holdsKey(*player, request.accessToken))
        m_tickets[player->id()] = checkText;

    const Endpoints& endpoints = m_world.endpoints();
    reply(link, MsgLoginServerValidate::of(endpoints.address, endpoints.gamePort, checkText, request.playerId, 0));
}

void Gateway::logIn(LinkId link, const MsgClientLoginToG& request)
{
    if (request.gameId != m_world.gameId())
        return reply(link, loginAnswer(LoginResult::WrongGame));
    const auto ticket = m_tickets.find(static_cast<int64_t>(request.playerId));
    if (ticket == m_tickets.end() || !secrets::equal(ticket->second, request.checkText))
        return reply(link, loginAnswer(LoginResult::SignInAgain));

    Player& player = *m_world.findPlayer(ticket->first);
    m_tickets.erase(ticket);
    if (player.isOnline()) {
        reply(player.m_session->link, MsgUserLoginOtherPlace{});
        logOut(player, LogoutReason::Replaced);
    }
    player.m_session = std::make_unique<Session>(request.checkText);
    attach(link, player);
    m_world.announceLogin(player);
}

void Gateway::resume(LinkId link, const MsgClientReConnect& request)
{
    Player* player = m_world.findPlayer(static_cast<int64_t>(request.playerId));
    Session* session = player ? player->m_session.get() : nullptr;
    if (!session || !secrets::equal(session->checkText, request.checkText) ||
        !session->rewind(request.receivedCount, request.lastDigest))
        return close(link);  // The client then starts afresh.

    close(session->link);  // The break may not have been noticed on this side.
    attach(link, *player);
}

void Gateway::attach(LinkId link, Player& player)
{
    m_connections.at(link).player = &player;
    player.m_session->link = link;
    reply(link, loginAnswer(LoginResult::LoggedIn));  // The client counts from the frame after this one.
}

void Gateway::logOut(Player& player, LogoutReason reason)
{
    // A client that quits hangs up by itself, and would report a break that came first.
    const LinkId link = player.m_session->link;
    if (reason == LogoutReason::Quit)
        m_connections.at(link).player = nullptr;
    else
        close(link);
    player.m_session.reset();
    m_world.announceLogout(player, reason);
}

void Gateway::endOverdue()
{
    const double now = m_world.seconds();
    for (auto next = m_connections.begin(); next != m_connections.end();) {
        const auto& [link, connection] = *next++;
        if (!connection.player && now - connection.openedAt > kLoginPatienceSeconds)
            close(link);
    }
    for (Player* player : m_world.onlinePlayers()) {
        const Session& session = *player->m_session;
        if (session.link != 0)
            continue;
        if (session.hasOutgrownItsBacklog())
            LogUtil::info("server: player %lld missed too much to come back", player->id());
        if (session.hasOutgrownItsBacklog() || now - session.brokenSince > kResumePatienceSeconds)
            logOut(*player, LogoutReason::Lost);
    }
}

void Gateway::send(LinkId link, const std::vector<Frame>& frames)
{
    Frame bytes;
    for (const Frame& frame : frames) {
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        if (onFrame)
            onFrame(Direction::ToClient, frame);
    }
    if (!bytes.empty())
        m_hub.send(link, bytes);
}

void Gateway::reply(LinkId link, const IMsg& message)
{
    if (link != 0)
        send(link, {encodeFrame(message)});
}

void Gateway::drop(LinkId link, const std::string& reason)
{
    LogUtil::error("server: dropped a client: %s", reason);
    if (onDrop)
        onDrop(reason);
    if (Player* player = m_connections.at(link).player)
        logOut(*player, LogoutReason::Dropped);
    else
        close(link);
}

void Gateway::close(LinkId link)
{
    const auto closed = m_connections.extract(link);
    if (!closed)
        return;
    m_hub.close(link);
    if (Player* player = closed.mapped().player) {
        player->m_session->link = 0;
        player->m_session->brokenSince = m_world.seconds();
    }
}

}  // namespace server

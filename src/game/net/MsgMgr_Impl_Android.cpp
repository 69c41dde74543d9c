#include "game/net/MsgMgr_Impl_Android.h"

#include "base/Constants.h"
#include "base/LogUtil.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr size_t kChunkSize = 1024;
constexpr int kPollMilliseconds = 100;

std::string dottedForm(uint32_t address)
{
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &address, text.data(), text.size());
}

}  // namespace

IMsgMgr& IMsgMgr::getInstance()
{
    static MsgMgr_Impl_Android instance;
    return instance;
}

MsgMgr_Impl_Android::~MsgMgr_Impl_Android()
{
    closeConnection();
}

bool MsgMgr_Impl_Android::connectToServer(const std::string& host, uint16_t port)
{
    uint32_t address = 0;
    if (inet_pton(AF_INET, host.c_str(), &address) != 1)
        address = 0;
    return connectToServer(address, port);
}

bool MsgMgr_Impl_Android::connectToServer(uint32_t address, uint16_t port)
{
    disconnect();
    // A login server closes its end right after its answer; that break, delivered now, would end the new connection.
    dropQueuedConnectionStates();

    m_address = address;
    m_port = port;
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket == kNoSocket) {
        LogUtil::error("create socket failed, socket: %d", m_socket);
        return false;
    }
    // Or a daub that follows an unanswered message would wait for the server's delayed acknowledgement.
    constexpr int kOn = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);

    m_stopRequested = false;
    m_activity = Activity::Working;
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, &netThread, this) != 0) {
        LogUtil::error("create network thread failed");
        m_activity = Activity::None;
        return false;
    }
    m_thread = thread;
    return true;
}

void MsgMgr_Impl_Android::disconnect()
{
    if (m_socket != kNoSocket)
        LogUtil::debug("disconnect from server");
    if (m_thread)
        LogUtil::debug("waiting for net thread end");
    closeConnection();
    clearStreams();
}

void MsgMgr_Impl_Android::closeConnection()
{
    if (m_socket == kNoSocket)
        return;
    // Shutting down wakes the thread. Closing comes last, or it might use a number that belongs to another file by
    // then.
    {
        const std::lock_guard lock(m_stopMutex);
        m_stopRequested = true;
    }
    shutdown(m_socket, SHUT_RDWR);
    if (m_thread)
        pthread_join(*m_thread, nullptr);
    m_thread.reset();
    close(m_socket);
    m_socket = kNoSocket;
}

bool MsgMgr_Impl_Android::flushSentBuffer()
{
    StreamWriter& unsent = getSendBuffer();
    while (unsent.getBufferSize() > 0 && m_socket != kNoSocket) {
        const ssize_t sent = send(m_socket, unsent.getBuffer(), unsent.getBytes().size(), MSG_NOSIGNAL);
        if (sent > 0) {
            unsent.dropFront(static_cast<int32_t>(sent));
        } else if (sent == 0 || errno != EINTR) {
            setLastErrorNo(errno);
            break;
        }
    }
    return unsent.getBufferSize() == 0;
}

bool MsgMgr_Impl_Android::isBusy() const
{
    // The socket is asked first: the thread says that it is working before it takes anything out.
    pollfd watched{.fd = m_socket, .events = POLLIN, .revents = 0};
    const bool unread = poll(&watched, 1, 0) > 0;
    const Activity activity = m_activity;
    return activity == Activity::Working || (activity == Activity::AwaitingInput && unread);
}

void* MsgMgr_Impl_Android::netThread(void* manager)
{
    auto& self = *static_cast<MsgMgr_Impl_Android*>(manager);
    self.runConnection();
    self.m_activity = Activity::None;
    return nullptr;
}

void MsgMgr_Impl_Android::runConnection()
{
    post(CONNECTION_STATE_CONNECTING);
    const bool connected = connectSocket();
    if (m_stopRequested)
        return;
    if (!connected) {
        LogUtil::error("connect to server %s:%d failed", dottedForm(m_address), m_port);
        post(CONNECTION_STATE_CONNECT_FAILED);
        return;
    }
    LogUtil::debug("connect to server %s:%d success", dottedForm(m_address), m_port);
    post(CONNECTION_STATE_CONNECTED);
    receiveUntilEnd();
    post(CONNECTION_STATE_CONNECTION_BREAK);
}

bool MsgMgr_Impl_Android::connectSocket()
{
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = m_address;
    server.sin_port = htons(m_port);
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        if (errno != EINPROGRESS || !waitFor(POLLOUT))
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    // Only connecting had to be interruptible; from here on a send waits until the system has taken all of it.
    return fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) & ~O_NONBLOCK) == 0;
}

void MsgMgr_Impl_Android::receiveUntilEnd()
{
    std::array<uint8_t, kChunkSize> chunk;
    int32_t resetsLeft = SOCKET_MAX_RETRY;
    while (true) {
        const ssize_t length = m_receive(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        const int error = errno;
        if (m_stopRequested)
            return;

        if (length > 0) {
            if (!decodeMsg(std::span(chunk).first(static_cast<size_t>(length)), MSG_SOURCE_SERVER))
                return;
        } else if (length == 0) {
            LogUtil::debug("connection close by peer");
            return;
        } else if (error == EAGAIN) {
            m_activity = Activity::AwaitingInput;
            if (!waitFor(POLLIN))
                return;
            m_activity = Activity::Working;
        } else if (error != EINTR) {
            setLastErrorNo(error);
            LogUtil::error("receive message failed: recvLength=%d, errno=%d, errno string=%s", length, error,
                           std::generic_category().message(error));
            if (error != ECONNRESET || --resetsLeft <= 0)
                return;
        }
    }
}

/// False when a stop was requested first, or the socket cannot be waited for.
bool MsgMgr_Impl_Android::waitFor(short events) const
{
    pollfd watched{.fd = m_socket, .events = events, .revents = 0};
    while (!m_stopRequested) {
        const int ready = poll(&watched, 1, kPollMilliseconds);
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return ready > 0;
    }
    return false;
}

void MsgMgr_Impl_Android::post(CONNECTION_STATE state)
{
    // Under the lock, or a peer that hangs up just as `disconnect` begins could still get its break queued.
    const std::lock_guard lock(m_stopMutex);
    if (!m_stopRequested)
        addDispatchMessage(std::make_unique<MsgConnectionState>(MsgConnectionState::of(state)));
}

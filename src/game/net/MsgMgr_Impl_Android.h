#pragma once

#include "game/net/IMsgMgr.h"
#include "protocol/MsgConnectionState.h"

#include <atomic>
#include <mutex>
#include <optional>

#include <pthread.h>
#include <sys/socket.h>

/// The message manager over a POSIX socket: one TCP connection at a time, with a thread that connects and receives.
///
/// A connection posts "connecting", then either "connect failed", or "connected" and, unless `disconnect` ends it,
/// "connection break". The socket and the address change only while no thread runs.
class MsgMgr_Impl_Android final : public IMsgMgr {
public:
    using ReceiveFunction = ssize_t (*)(int socket, void* buffer, size_t size, int flags);

    /// Tests replace `receive` to bring about errors that no peer can.
    explicit MsgMgr_Impl_Android(ReceiveFunction receive = &::recv) : m_receive(receive) {}
    ~MsgMgr_Impl_Android() override;

    bool connectToServer(const std::string& host, uint16_t port) override;
    bool connectToServer(uint32_t address, uint16_t port) override;
    void disconnect() override;
    bool flushSentBuffer() override;

    /// Whether the network thread is connecting, or has yet to queue something that has reached the socket.
    bool isBusy() const;

private:
    enum class Activity { None, Working, AwaitingInput };

    static constexpr int kNoSocket = -1;

    void closeConnection();

    // These run on the network thread.
    static void* netThread(void* manager);
    void runConnection();
    bool connectSocket();
    void receiveUntilEnd();
    bool waitFor(short events) const;
    void post(CONNECTION_STATE state);

    const ReceiveFunction m_receive;
    int m_socket = kNoSocket;
    uint32_t m_address = 0;  ///< In network byte order.
    uint16_t m_port = 0;
    std::optional<pthread_t> m_thread;
    std::mutex m_stopMutex;  ///< Makes a stop request and the posting of a state exclude each other.
    std::atomic<bool> m_stopRequested = false;
    std::atomic<Activity> m_activity = Activity::None;
};

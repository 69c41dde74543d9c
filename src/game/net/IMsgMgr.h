#pragma once

#include "base/StreamWriter.h"
#include "game/net/IMsgHandler.h"
#include "game/utils/ScheduleProxy.h"
#include "protocol/IMsg.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class IMsgDecoder;
struct MsgConnectionState;

/// Carries every message of the game. What comes in, from the server, the host or another thread, waits in one queue
/// and is delivered to its subscribers on the main thread, in the order of arrival, every 0.2 s.
///
/// `addDispatchMessage` and `decodeMsg` may be called on any thread; all else belongs to the main thread. No lock is
/// held while a subscriber runs, so it may call anything here.
class IMsgMgr : public IMsgHandler {
public:
    enum class MSG_SOURCE { MSG_SOURCE_SERVER = 1, MSG_SOURCE_LOCAL = 2 };
    using enum MSG_SOURCE;

    /// An incoming message. Whoever holds the record only borrows the message, for the time of its delivery.
    struct MESSAGE_INFO_tag {
        uint16_t msgId = 0;
        const IMsg* message = nullptr;
        std::string digest;  ///< The MD5 of a server message's frame; otherwise empty.
        MSG_SOURCE source = MSG_SOURCE_LOCAL;
    };

    static constexpr float kDispatchInterval = 0.2f;

    static IMsgMgr& getInstance();
    ~IMsgMgr() override;

    bool initialize() override;
    /// Also ends every subscription: what arrives after the game's end reaches none of the handlers that it ended,
    /// which subscribe again when the game starts anew.
    bool terminate() override;
    /// Disconnects and drops the queue undelivered. Subscriptions stay.
    bool reset() override;

    /// Ends any connection and starts a new one, whose progress arrives as `MsgConnectionState` messages. False when
    /// it could not even be started. The host is a dotted IPv4 address; any other text stands for 0.0.0.0.
    virtual bool connectToServer(const std::string& host, uint16_t port) = 0;
    /// The address is in network byte order.
    virtual bool connectToServer(uint32_t address, uint16_t port) = 0;
    /// Ends the connection without a state message, and drops what was not sent or not decoded yet.
    virtual void disconnect() = 0;
    /// Hands the unsent frames to the socket. What it does not take stays for the next call.
    virtual bool flushSentBuffer() = 0;

    /// Frames the message and writes it to the socket at once. False when it cannot be framed, or not all was written.
    bool sendMessage(const IMsg& message);
    /// The frames that wait for the next flush.
    std::span<const uint8_t> getUnsentBytes() const { return m_sendBuffer.getBytes(); }
    /// The system's number for the last failed receive or send.
    int32_t getLastErrorNo() const { return m_lastErrorNo; }

    /// Subscribers of an id are called in the order in which they subscribed. False for a null handler or function,
    /// and when the handler has subscribed to the id already.
    bool subscribeMessage(uint16_t id, IMsgHandler* handler, MsgFunction function);
    template <class Handler, class Owner, class Result, class Message>
    bool subscribeMessage(Handler* handler, Result (Owner::*function)(const Message&))
    {
        return subscribeMessage(Message::kId, handler, bind(handler, function));
    }
    /// False when there was no such subscription.
    bool unsubscribeMessage(uint16_t id, const IMsgHandler* handler);
    /// Ends all of the handler's subscriptions. False only for a null handler.
    bool unsubscribeMessage(const IMsgHandler* handler);

    /// A new message with its defaults, or null for an id without a class.
    static std::unique_ptr<IMsg> createMessage(uint16_t id);

    /// Queues a message. A null one is ignored, and so is one that may not come from that source: a server message
    /// only from the server, every other one only from inside the process or the host.
    void addDispatchMessage(std::unique_ptr<IMsg> message, std::string digest = {},
                            MSG_SOURCE source = MSG_SOURCE_LOCAL);
    /// Queues the messages that this chunk of the stream completes. False when the stream cannot be read any further.
    bool decodeMsg(std::span<const uint8_t> chunk, MSG_SOURCE source);

    /// Delivers until the queue is empty, what is queued meanwhile included.
    void dispatchMessageQueue();
    /// Raises `DISPATCH_MESSAGE`, then calls the subscribers. True when there were some and all returned true.
    bool dispatchOneMessage(const MESSAGE_INFO_tag& info);

protected:
    IMsgMgr();

    StreamWriter& getSendBuffer() { return m_sendBuffer; }
    void setLastErrorNo(int32_t number) { m_lastErrorNo = number; }
    /// Forgets the bytes of a connection that has ended, in both directions.
    void clearStreams();
    /// Takes the connection states that have not been delivered out of the queue.
    void dropQueuedConnectionStates();

private:
    struct SUBSCRIBE_INFO_tag {
        /// Weak, so that a dying handler need not call the manager, which at exit may have gone before it.
        WeakRef<IMsgHandler> handler;
        MsgFunction function;
    };

    struct QueuedMessage {
        std::unique_ptr<IMsg> message;
        std::string digest;
        MSG_SOURCE source;
    };

    /// Under the mutex. Drops what its source may not send.
    void enqueue(QueuedMessage queued);
    std::optional<QueuedMessage> takeOldest();
    void onScheduleUpdateEvent();
    void onConnectionState(const MsgConnectionState& message);

    std::multimap<uint16_t, SUBSCRIBE_INFO_tag> m_subscriptions;
    StreamWriter m_sendBuffer;
    ScheduleProxy m_schedule;
    std::atomic<int32_t> m_lastErrorNo = 0;

    std::mutex m_mutex;  ///< Guards the two members below.
    std::unique_ptr<IMsgDecoder> m_decoder;
    std::deque<QueuedMessage> m_queue;
};

/// Raised by the manager before it delivers a message, whoever subscribes to that message.
struct IMsgMgrEvent : IEvent {
    EVENT_ID(DISPATCH_MESSAGE);

    IMsgMgrEvent(std::string_view id, const IMsgMgr::MESSAGE_INFO_tag& record) : IEvent(id), info(record) {}

    const IMsgMgr::MESSAGE_INFO_tag& info;
};

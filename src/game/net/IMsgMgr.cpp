/*
 * Queues incoming messages and hands them to the subscribed handlers, and writes outgoing ones to
 * the send buffer. Decoding fills m_queue under m_mutex; a scheduled update empties it and calls
 * the subscribers with the lock released. The decoder exists only between initialize and
 * terminate. The subscriptions are read and changed without the lock, so they belong to the thread
 * that dispatches.
 */
#include "game/net/IMsgMgr.h"

#include "base/LogUtil.h"
#include "game/net/MsgDecoder.h"
#include "protocol/MsgConnectionState.h"
#include "protocol/MsgCreatorSet.h"
#include "protocol/MsgFrame.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

/// Whether a message of that class may arrive from that source. A class without an origin is a `MsgUnknown`, which
/// only the server's decoder makes.
bool comesFrom(const IMsg& message, IMsgMgr::MSG_SOURCE source)
{
    // The server may send its own classes and unknown ones. Other sources may queue only known
    // classes that are not the server's, so neither side can pass off a message as the other's.
    const std::optional<MsgOrigin> origin = MsgCreatorSet::originOf(message.getMsgId());
    if (source == IMsgMgr::MSG_SOURCE_SERVER)
        return !origin || origin == MsgOrigin::Server;
    return origin && origin != MsgOrigin::Server;
}

}  // namespace

IMsgMgr::IMsgMgr()
{
    // The network thread uses both for as long as the manager lives; built first, they are destroyed after it.
    MsgCreatorSet::getCreatorSet();
    LogUtil::getInstance();
}

IMsgMgr::~IMsgMgr() = default;

bool IMsgMgr::initialize()
{
    m_sendBuffer.reset();
    {
        // decodeMsg may look at the pointer from another thread, so it is replaced under the lock.
        const std::lock_guard lock(m_mutex);
        m_decoder = std::make_unique<MsgDecoder>();
    }
    m_schedule.scheduleUpdate(kDispatchInterval, this, &IMsgMgr::onScheduleUpdateEvent);
    subscribeMessage(this, &IMsgMgr::onConnectionState);
    return true;
}

// The update stops first, so nothing is dispatched during the teardown. Clearing the subscriptions
// also removes the manager's own, which initialize makes anew. Once the decoder is gone, decodeMsg
// refuses further data.
bool IMsgMgr::terminate()
{
    m_schedule.unscheduleUpdate();
    reset();
    m_subscriptions.clear();
    const std::lock_guard lock(m_mutex);
    m_decoder.reset();
    return true;
}

bool IMsgMgr::reset()
{
    LogUtil::debug("disconnect, IMsgMgr::reset");
    disconnect();
    // Draining after the disconnect also discards what was queued in the meantime. Each message is
    // destroyed undelivered, outside the lock.
    while (takeOldest()) {
    }
    return true;
}

bool IMsgMgr::sendMessage(const IMsg& message)
{
    const char* name = message.getRtti().getClsName();
    if (!appendFrame(message, m_sendBuffer)) {
        LogUtil::debug("%s::toStream failed", name);
        return false;
    }
    if (!flushSentBuffer()) {
        LogUtil::debug("send message %s failed, errorNo=%d", name, getLastErrorNo());
        return false;
    }
    LogUtil::debug("message sent: %s", name);
    return true;
}

bool IMsgMgr::subscribeMessage(uint16_t id, IMsgHandler* handler, MsgFunction function)
{
    if (!handler || !function)
        return false;
    // Entries whose handler has been destroyed are swept here; until then dispatching skips them.
    std::erase_if(m_subscriptions, [](const auto& entry) { return !entry.second.handler; });

    const auto [first, last] = m_subscriptions.equal_range(id);
    // A handler has at most one function for each id. A second one is refused and does not replace
    // the first.
    if (std::any_of(first, last, [handler](const auto& entry) { return entry.second.handler == handler; }))
        return false;
    m_subscriptions.emplace(id, SUBSCRIBE_INFO_tag{handler, std::move(function)});
    return true;
}

bool IMsgMgr::unsubscribeMessage(uint16_t id, const IMsgHandler* handler)
{
    const auto matches = [=](const auto& entry) { return entry.first == id && entry.second.handler == handler; };
    return handler && std::erase_if(m_subscriptions, matches) > 0;
}

// Unlike the overload with an id, this returns true even if the handler had no subscriptions.
bool IMsgMgr::unsubscribeMessage(const IMsgHandler* handler)
{
    if (!handler)
        return false;
    std::erase_if(m_subscriptions, [handler](const auto& entry) { return entry.second.handler == handler; });
    return true;
}

std::unique_ptr<IMsg> IMsgMgr::createMessage(uint16_t id)
{
    return MsgCreatorSet::create(id);
}

void IMsgMgr::addDispatchMessage(std::unique_ptr<IMsg> message, std::string digest, MSG_SOURCE source)
{
    if (!message)
        return;
    const std::lock_guard lock(m_mutex);
    enqueue({std::move(message), std::move(digest), source});
}

bool IMsgMgr::decodeMsg(std::span<const uint8_t> chunk, MSG_SOURCE source)
{
    const std::lock_guard lock(m_mutex);
    if (!m_decoder) {
        LogUtil::error("can not decode the data, no message decoder set");
        return false;
    }
    std::string digest;
    // The chunk is handed over on the first call only, because the decoder keeps it; passing it
    // again would add the same bytes twice. Two and a half frames give two messages, and the half
    // waits for the next chunk.
    while (auto message = m_decoder->decodeMsg(digest, std::exchange(chunk, {})))
        enqueue({std::move(message), std::exchange(digest, {}), source});
    // Messages decoded before the stream broke stay queued, even though the result is false.
    return !m_decoder->isBroken();
}

void IMsgMgr::dispatchMessageQueue()
{
    // Messages are taken one at a time, so one queued by a subscriber is still delivered in this
    // pass. The info holds a plain pointer, valid only until the end of the iteration.
    while (auto queued = takeOldest()) {
        const IMsg& message = *queued->message;
        dispatchOneMessage({message.getMsgId(), &message, std::move(queued->digest), queued->source});
    }
}

// The general event goes out before the subscribers are called. The result is true only if at
// least one subscriber was called and none returned false.
bool IMsgMgr::dispatchOneMessage(const MESSAGE_INFO_tag& info)
{
    dispatchEvent(IMsgMgrEvent(IMsgMgrEvent::DISPATCH_MESSAGE, info));

    // A copy, because a subscriber may subscribe and unsubscribe.
    std::vector<SUBSCRIBE_INFO_tag> subscribers;
    for (auto [entry, last] = m_subscriptions.equal_range(info.msgId); entry != last; ++entry)
        subscribers.push_back(entry->second);

    bool anyCalled = false;
    bool allSucceeded = true;
    for (const auto& [handler, function] : subscribers) {
        // An earlier subscriber may have destroyed this handler since the copy was made. One that
        // has merely unsubscribed is still called this time.
        if (handler) {
            anyCalled = true;
            // The function is called whatever the earlier results were, so one failure does not
            // keep the message from the others.
            allSucceeded &= function(*info.message);
        }
    }
    return anyCalled && allSucceeded;
}

// Drops half-sent and half-received bytes; messages already decoded stay in the queue.
void IMsgMgr::clearStreams()
{
    m_sendBuffer.reset();
    const std::lock_guard lock(m_mutex);
    if (m_decoder)
        m_decoder->reset();
}

void IMsgMgr::dropQueuedConnectionStates()
{
    const std::lock_guard lock(m_mutex);
    // The other messages keep their order.
    std::erase_if(m_queue,
                  [](const QueuedMessage& queued) { return queued.message->getMsgId() == MsgConnectionState::kId; });
}

// The caller must hold m_mutex and pass a message that is not null.
void IMsgMgr::enqueue(QueuedMessage queued)
{
    if (!comesFrom(*queued.message, queued.source)) {
        LogUtil::error("dropped %s: source %d may not send it", queued.message->getRtti().getClsName(),
                       static_cast<int32_t>(queued.source));
        return;
    }
    m_queue.push_back(std::move(queued));
}

std::optional<IMsgMgr::QueuedMessage> IMsgMgr::takeOldest()
{
    const std::lock_guard lock(m_mutex);
    if (m_queue.empty())
        return std::nullopt;
    QueuedMessage oldest = std::move(m_queue.front());
    m_queue.pop_front();
    return oldest;
}

void IMsgMgr::onScheduleUpdateEvent()
{
    dispatchMessageQueue();
}

// The state comes through the queue like any other message, so the disconnect runs during dispatch
// and not where the state was reported.
void IMsgMgr::onConnectionState(const MsgConnectionState& message)
{
    if (message.state == CONNECTION_STATE_CONNECT_FAILED || message.state == CONNECTION_STATE_CONNECTION_BREAK) {
        LogUtil::debug("IMsgMgr::onConnectionState");
        disconnect();
    }
}

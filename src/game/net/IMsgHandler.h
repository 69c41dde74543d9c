#pragma once

#include "base/IEventDispatcher.h"

#include <cstdint>
#include <functional>

class IMsg;

/// Base of every feature's handler: it takes the feature's messages, keeps its state and raises its events.
/// The application calls `initialize` at start, `reset` when the game restarts and `terminate` at exit.
/// A handler's subscriptions end when it is destroyed.
class IMsgHandler : public IEventDispatcher {
public:
    /// A subscriber's function, with the message's class erased. It returns whether it dealt with the message.
    using MsgFunction = std::function<bool(const IMsg&)>;

    virtual bool initialize() = 0;
    virtual bool terminate() = 0;
    virtual bool reset() = 0;

protected:
    /// Subscribes to the message that the function takes: `subscribeMessage(this, &HandlerRoom::onEnterRoomAck)`.
    /// The function returns nothing, or a bool. False when the handler has subscribed to that message already.
    template <class Handler, class Owner, class Result, class Message>
    static bool subscribeMessage(Handler* handler, Result (Owner::*function)(const Message&))
    {
        return subscribe(Message::kId, handler, bind(handler, function));
    }

    /// Sends to the server at once; see `IMsgMgr::sendMessage`.
    static bool sendMessage(const IMsg& message);

    template <class Handler, class Owner, class Result, class Message>
    static MsgFunction bind(Handler* handler, Result (Owner::*function)(const Message&))
    {
        if (!function)
            return nullptr;
        return [handler, function](const IMsg& message) {
            const auto& typed = static_cast<const Message&>(message);
            if constexpr (std::is_void_v<Result>) {
                (handler->*function)(typed);
                return true;
            } else {
                return (handler->*function)(typed);
            }
        };
    }

private:
    static bool subscribe(uint16_t id, IMsgHandler* handler, MsgFunction function);
};

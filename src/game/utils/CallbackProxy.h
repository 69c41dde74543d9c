#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Action.h"

#include <memory>

// Steps for a node's action sequence that call a listener, unless it has been destroyed by then. The handlers are
// those that `registerEvent` takes.

struct CallbackProxyEvent : IEvent {
    EVENT_ID(ACTION_CALL_BACK);

    CallbackProxyEvent(engine::Node* runner, void* userData) : IEvent(ACTION_CALL_BACK), node(runner), data(userData) {}

    engine::Node* node;  ///< The node that runs the action, or null.
    void* data;
};

/// The event carries neither node nor data.
class CallbackProxy {
public:
    template <class Listener, class Handler>
    static engine::ActionPtr create(Listener* listener, Handler handler)
    {
        return engine::actions::call(
            [relay = relayTo(listener, handler)] { relay->dispatchEvent(CallbackProxyEvent(nullptr, nullptr)); });
    }

private:
    friend class NodeDataCallbackProxy;

    template <class Listener, class Handler>
    static std::shared_ptr<IEventDispatcher> relayTo(Listener* listener, Handler handler)
    {
        auto relay = std::make_shared<IEventDispatcher>();
        relay->registerEvent(CallbackProxyEvent::ACTION_CALL_BACK, listener, handler);
        return relay;
    }
};

/// The event carries the node and the caller's data.
class NodeDataCallbackProxy {
public:
    template <class Listener, class Handler>
    static engine::ActionPtr create(Listener* listener, Handler handler, void* data)
    {
        return engine::actions::call([relay = CallbackProxy::relayTo(listener, handler), data](engine::Node& node) {
            relay->dispatchEvent(CallbackProxyEvent(&node, data));
        });
    }
};

/// The event carries the node.
class NodeCallbackProxy {
public:
    template <class Listener, class Handler>
    static engine::ActionPtr create(Listener* listener, Handler handler)
    {
        return NodeDataCallbackProxy::create(listener, handler, nullptr);
    }
};

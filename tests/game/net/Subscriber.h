/*
 * Lets a test subscribe plain lambdas to typed messages.
 */
#pragma once

#include "game/net/IMsgMgr.h"

#include <functional>

/// A handler made of lambdas.
struct Subscriber : IMsgHandler {
    bool initialize() override { return true; }
    bool terminate() override { return true; }
    bool reset() override { return true; }

    template <class Message>
    bool on(IMsgMgr& manager, std::function<void(const Message&)> function)
    {
        // The cast is unchecked; it holds because the subscription uses the id of the same Message
        // type.
        return manager.subscribeMessage(Message::kId, this, [function](const IMsg& message) {
            function(static_cast<const Message&>(message));
            return true;
        });
    }
};

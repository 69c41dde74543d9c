#pragma once

#include "game/modules/login/DeferredResult.h"
#include "game/modules/login/IBindHandler.h"

#include <memory>
#include <vector>

/// Ties a guest's account to a platform, through that platform's handler. Storing the outcome is the listener's job.
class HandlerBind : public IMsgHandler {
public:
    static HandlerBind& getInstance();

    bool initialize() override;
    bool terminate() override;
    /// Whoever waits for a result hears nothing.
    bool reset() override;

    /// The result comes in a later frame, to the latest listener only. False, with no result to follow, for a platform
    /// that cannot be bound.
    template <class Listener, class Owner>
    bool startBind(LOGIN_PLATFORM platform, Listener* listener, void (Owner::*callback)(const HandlerBindEvent&))
    {
        m_result.await(listener, callback);
        return startAttempt(platform);
    }

private:
    void addHandler(std::unique_ptr<IBindHandler> handler);
    bool startAttempt(LOGIN_PLATFORM platform);
    void onPlatformBindResponse(const HandlerBindEvent& event);

    std::vector<std::unique_ptr<IBindHandler>> m_handlers;
    DeferredResult<HandlerBindEvent> m_result;
};

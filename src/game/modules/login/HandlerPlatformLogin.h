#pragma once

#include "game/modules/login/DeferredResult.h"
#include "game/modules/login/HandlerPlatformLoginEvent.h"
#include "game/net/IMsgHandler.h"

#include <memory>
#include <vector>

class IPlatformLoginHandler;

/// Obtains a player id and an access key from the account service, through the handler of the chosen platform.
class HandlerPlatformLogin : public IMsgHandler {
public:
    static HandlerPlatformLogin& getInstance();
    ~HandlerPlatformLogin() override;

    bool initialize() override;
    bool terminate() override;
    /// Whoever waits for a result hears nothing.
    bool reset() override;

    /// The result comes in a later frame, to the latest listener only. False, with no result to follow, when the
    /// sign-in could not be started. `flags` are `LoginFlag` bits.
    template <class Listener, class Owner>
    [[nodiscard]] bool startLogin(LOGIN_PLATFORM platform, Listener* listener,
                                  void (Owner::*callback)(const HandlerPlatformLoginEvent&), int32_t flags)
    {
        m_result.await(listener, callback);
        return startAttempt(platform, flags);
    }

    /// Signs in as the guest instead, which restarts the game. Should the player give that up, whoever waits now gets
    /// `fallback`.
    void switchToGuest(const HandlerPlatformLoginEvent& fallback);

private:
    HandlerPlatformLogin();

    void addHandler(std::unique_ptr<IPlatformLoginHandler> handler);
    bool startAttempt(LOGIN_PLATFORM platform, int32_t flags);
    void onPlatformLoginResult(const HandlerPlatformLoginEvent& event) { m_result.deliver(event); }

    std::vector<std::unique_ptr<IPlatformLoginHandler>> m_handlers;
    DeferredResult<HandlerPlatformLoginEvent> m_result;
};

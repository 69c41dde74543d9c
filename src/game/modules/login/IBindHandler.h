#pragma once

#include "game/modules/login/AccountReply.h"
#include "game/modules/login/HandlerBindEvent.h"
#include "game/net/IMsgHandler.h"

#include <optional>

/// Binds the current account to one platform. Each attempt ends in one PLATFORM_BIND_RESULT on the handler.
class IBindHandler : public IMsgHandler {
public:
    bool initialize() override { return true; }
    bool terminate() override { return true; }
    bool reset() override { return true; }

    [[nodiscard]] virtual bool canHandler(LOGIN_PLATFORM platform) const = 0;
    /// False, with no result to follow, when the attempt could not be started.
    virtual bool startBind(LOGIN_PLATFORM platform) = 0;

protected:
    using RESULT = HandlerBindEvent::RESULT;

    /// The reply, unless it is a failure: that has then ended the attempt.
    std::optional<AccountReply> parseJson(LOGIN_PLATFORM platform, const LoadDataEvent& event);
};

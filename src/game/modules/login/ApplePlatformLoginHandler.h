#pragma once

#include "game/modules/login/IPlatformLoginHandler.h"

struct MsgApplePlatformLoginResponse;

/// Signs in with Game Center. The host obtains the id and the key, every time.
class ApplePlatformLoginHandler final : public IPlatformLoginHandler {
public:
    ApplePlatformLoginHandler() : IPlatformLoginHandler(LOGIN_PLATFORM::APPLE) {}

    bool initialize() override;

private:
    bool beginAttempt() override;
    void onApplePlatformLoginResponse(const MsgApplePlatformLoginResponse& response);
};

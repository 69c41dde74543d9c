#pragma once

#include "game/modules/login/IPlatformLoginHandler.h"

/// Signs in as the guest of this device.
class GuestPlatformLoginHandler final : public IPlatformLoginHandler {
public:
    GuestPlatformLoginHandler() : IPlatformLoginHandler(LOGIN_PLATFORM::GUEST) {}

private:
    bool beginAttempt() override;
};

#pragma once

#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/IBindHandler.h"

struct HandlerPlatformLoginEvent;
struct MsgPlatformBindResponse;

/// Obtains the token of one of the device's Google accounts, and has the account service tie it to the current account.
class GooglePlusBindHandler final : public IBindHandler {
public:
    bool initialize() override;

    [[nodiscard]] bool canHandler(LOGIN_PLATFORM platform) const override { return platform == kPlatform; }
    bool startBind(LOGIN_PLATFORM platform) override;

private:
    static constexpr LOGIN_PLATFORM kPlatform = LOGIN_PLATFORM::GOOGLE_PLUS;

    void onGooglePlusLoginResult(const HandlerPlatformLoginEvent& event);
    void onBindReply(LoadDataEvent& event);
    void onPlatformBindResponse(const MsgPlatformBindResponse& response);
    void finish(bool bound);

    AccountMgr::ACCOUNT_INFO_tag m_record;  ///< The current account under its Google name.
};

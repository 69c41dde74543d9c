#pragma once

#include "game/modules/login/IPlatformLoginHandler.h"

class MsgBoxEvent;
struct MsgGooglePlusLoginResponse;
struct MsgPlatformLoginResponse;

/// Signs in with one of the device's Google accounts: the player chooses it, and the host obtains its token.
class GooglePlatformLoginHandler final : public IPlatformLoginHandler {
public:
    GooglePlatformLoginHandler() : IPlatformLoginHandler(LOGIN_PLATFORM::GOOGLE_PLUS) {}

    bool initialize() override;

private:
    bool beginAttempt() override;
    void onChooseAccountResult(const MsgBoxEvent& event);
    void onAccountChosen(const std::string& name);
    void onGuestChosen();
    void onCancelled();
    void onGooglePlusLoginResponse(const MsgGooglePlusLoginResponse& response);
    void onOtherPlatformLoginResponse(const MsgPlatformLoginResponse& response);
    void onIdReply(LoadDataEvent& event);
    void logAndFail(RESULT result, const char* text);
};

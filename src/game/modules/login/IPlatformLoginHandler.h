#pragma once

#include "game/loader/LoaderMgr.h"
#include "game/modules/login/AccountReply.h"
#include "game/modules/login/HandlerPlatformLoginEvent.h"
#include "game/net/IMsgHandler.h"

#include <optional>
#include <string>

/// Signs in with the account service by way of one platform. Each attempt ends in one PLATFORM_LOGIN_RESULT on the
/// handler, with the host's busy indicator hidden.
///
/// A subclass obtains an id and an access key; fetching the name and the photo, and storing the account, are shared.
class IPlatformLoginHandler : public IMsgHandler {
public:
    bool initialize() override { return true; }
    bool terminate() override { return true; }
    bool reset() override;

    virtual bool canHandler(LOGIN_PLATFORM platform) const { return platform == m_platform; }
    /// `flags` are `LoginFlag` bits. False, with no result to follow, when the attempt could not be started.
    bool startLogin(LOGIN_PLATFORM platform, int32_t flags);

protected:
    using RESULT = HandlerPlatformLoginEvent::RESULT;
    using enum HandlerPlatformLoginEvent::RESULT;

    explicit IPlatformLoginHandler(LOGIN_PLATFORM platform) : m_platform(platform) {}

    virtual bool beginAttempt() = 0;

    /// Ends the attempt with the current account when that is still good for this platform.
    bool loginWithCache();
    static void showLoading(bool shown);

    /// Sends a request that is answered with an id and an access key, and goes on to the end from there.
    void requestAccount(const std::string& url, HTTP_PRIORITY priority = HTTP_PRIORITY::NORMAL);
    /// Goes on to the end, once the attempt has its id and its key.
    void requestUserInfo();
    /// The reply, unless it is a failure: that has then ended the attempt.
    std::optional<AccountReply> parseJson(const LoadDataEvent& event);

    /// Proves to the service that a request comes from this game.
    struct Signature {
        explicit Signature(const std::string& suffix = {});

        std::string deviceId;
        std::string time;
        std::string digest;
    };

    void dispatchLoginSuccessEvent();
    void fail(RESULT result, const std::string& text);
    void finish(HandlerPlatformLoginEvent event);

    const LOGIN_PLATFORM m_platform;
    int32_t m_flags = 0;
    AccountMgr::ACCOUNT_INFO_tag m_account;  ///< Filled in as the attempt goes on.
    std::string m_platformToken;

private:
    bool checkSessionValid() const;
    static void clearCache();
    void onAccountReply(LoadDataEvent& event);
    void onUserInfoReply(LoadDataEvent& event);
    void failWithStandardText(RESULT result);
};

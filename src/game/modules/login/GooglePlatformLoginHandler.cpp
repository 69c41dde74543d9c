#include "game/modules/login/GooglePlatformLoginHandler.h"

#include "base/Deployment.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Url.h"
#include "game/modules/login/HandlerPlatformLogin.h"
#include "game/modules/msg_box/MsgBoxChooseAccount.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

namespace {

// The host's two ways to sign in number a cancellation differently.
constexpr uint32_t kSignedIn = 0;
constexpr uint32_t kAskedSignInCancelled = 2;
constexpr uint32_t kOwnSignInCancelled = 1;

constexpr const char* kCancelledText = "Google platform login, user cancel";

}  // namespace

bool GooglePlatformLoginHandler::initialize()
{
    subscribeMessage(this, &GooglePlatformLoginHandler::onGooglePlusLoginResponse);
    subscribeMessage(this, &GooglePlatformLoginHandler::onOtherPlatformLoginResponse);
    return true;
}

bool GooglePlatformLoginHandler::beginAttempt()
{
    if (loginWithCache())
        return true;
    if (ISystemUtil::getInstance().getAccounts().empty())
        logAndFail(RESULT_FAILED, "Google platform login, empty account name");
    else
        MsgBoxChooseAccount::getInstance().show(this, &GooglePlatformLoginHandler::onChooseAccountResult);
    return true;
}

void GooglePlatformLoginHandler::onChooseAccountResult(const MsgBoxEvent& event)
{
    const MsgBoxChooseAccount& chooser = MsgBoxChooseAccount::getInstance();
    if (event.getButtonType() != MsgBoxEvent::BUTTON::OK)
        onCancelled();
    else if (chooser.isGuestChosen())
        onGuestChosen();
    else
        onAccountChosen(chooser.getChosenAccount());
}

void GooglePlatformLoginHandler::onAccountChosen(const std::string& name)
{
    showLoading(true);
    ISystemUtil::getInstance().sendLocalMessage(MsgGooglePlusLoginRequest::of(name));
}

void GooglePlatformLoginHandler::onGuestChosen()
{
    showLoading(true);
    HandlerPlatformLogin::getInstance().switchToGuest(
        {m_platform, RESULT_CANCELLED, locateGetTranslation(kCancelledText)});
}

void GooglePlatformLoginHandler::onCancelled()
{
    logAndFail(RESULT_CANCELLED, kCancelledText);
}

void GooglePlatformLoginHandler::onGooglePlusLoginResponse(const MsgGooglePlusLoginResponse& response)
{
    if (response.result == kAskedSignInCancelled)
        return onCancelled();
    if (response.result != kSignedIn)
        return logAndFail(RESULT_FAILED, "Google platform login failed");

    const bool platformOnly = m_flags & LoginFlag::DO_NOT_LOGIN_TO_VORN;
    m_account = {.platform = m_platform, .account = response.account, .bound = !platformOnly};
    m_platformToken = response.token;
    if (platformOnly) {
        LogUtil::debug("platform_login_log:DO_NOT_LOGIN_TO_VORN");
        return dispatchLoginSuccessEvent();
    }
    const Deployment& settings = deployment();
    const Signature signature(settings.GAME_ID);
    requestAccount(Url::format(settings.GOOGLE_PLUS_LOGIN_VORN_URL, m_platformToken, signature.deviceId, signature.time,
                               signature.digest, settings.GAME_ID),
                   HTTP_PRIORITY::NATIVE);
}

void GooglePlatformLoginHandler::onOtherPlatformLoginResponse(const MsgPlatformLoginResponse& response)
{
    if (response.platform != static_cast<uint32_t>(m_platform))
        return;
    if (response.result != kSignedIn) {
        HandlerPlatformLoginEvent failure(m_platform,
                                          response.result == kOwnSignInCancelled ? RESULT_CANCELLED : RESULT_FAILED);
        failure.errorCode = 0;
        return finish(failure);
    }
    LogUtil::debug("OtherPlatformLoginHandler::onOtherPlatformLoginResponse ");
    m_account = {.platform = m_platform, .token = response.sessionKey, .account = m_account.account, .bound = true};
    LoaderMgr::getInstance().loadData(Url::format(deployment().GET_VORN_ID_BY_KEY_URL, response.sessionKey), this,
                                      &GooglePlatformLoginHandler::onIdReply);
}

void GooglePlatformLoginHandler::onIdReply(LoadDataEvent& event)
{
    if (const std::optional<AccountReply> reply = parseJson(event)) {
        m_account.vornId = reply->result["vornid"].asInt64();
        requestUserInfo();
    }
}

void GooglePlatformLoginHandler::logAndFail(RESULT result, const char* text)
{
    LogUtil::debug("platform_login_log:%s", text);
    fail(result, locateGetTranslation(text));
}

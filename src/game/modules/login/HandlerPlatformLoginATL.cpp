/*
 * Performs one platform sign-in as a step of a timeline. The step flags decide what follows:
 * whether success restarts the game, whether a cancelled sign-in counts as a failure, and whether
 * the player may decline a retry. m_working is set at the start and cleared when the step has
 * nothing left to do.
 */
#include "game/modules/login/HandlerPlatformLoginATL.h"

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/app/Lottaroo.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/login/HandlerPlatformLogin.h"
#include "game/modules/login/RetryBox.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxError.h"

namespace {

// CURRENT stands for the platform of the current account. An account that itself says CURRENT has
// no platform yet, so it becomes GUEST, and the result is never CURRENT.
LOGIN_PLATFORM resolve(LOGIN_PLATFORM platform)
{
    if (platform == LOGIN_PLATFORM::CURRENT)
        platform = AccountMgr::getInstance().getCurrentAccount().platform;
    return platform == LOGIN_PLATFORM::CURRENT ? LOGIN_PLATFORM::GUEST : platform;
}

}  // namespace

HandlerPlatformLoginATL::HandlerPlatformLoginATL(LOGIN_PLATFORM platform, int32_t loginFlags, int32_t stepFlags,
                                                 std::string name)
    : TimeLine(std::move(name)), m_platform(resolve(platform)), m_loginFlags(loginFlags), m_stepFlags(stepFlags)
{}

engine::Ref<TimeLine> HandlerPlatformLoginATL::switchAccount(LOGIN_PLATFORM platform)
{
    return engine::makeRef<HandlerPlatformLoginATL>(platform, LoginFlag::DO_NOT_USING_CACHE,
                                                    RESTART_ON_SUCCESS | MAY_GIVE_UP);
}

void HandlerPlatformLoginATL::onStart()
{
    m_working = true;
    if (m_stepFlags & SHOW_PROGRESS)
        LoadingMgr::getInstance().setLoadingPercent(LoadingMgr::LOADING_PERCENT_START_PLATFORM_LOGIN,
                                                    locateGetTranslation("login to platform..."));
    // A sign-in that cannot be started sends no result, so one is made up here and takes the same
    // way to the retry box as a real failure.
    if (!HandlerPlatformLogin::getInstance().startLogin(
            m_platform, this, &HandlerPlatformLoginATL::onPlatformLoginResponse, m_loginFlags))
        onPlatformLoginResponse({m_platform, HandlerPlatformLoginEvent::RESULT_FAILED,
                                 locateGetTranslation("The sign-in could not be started.")});
}

void HandlerPlatformLoginATL::onPlatformLoginResponse(const HandlerPlatformLoginEvent& event)
{
    if (event.result == HandlerPlatformLoginEvent::RESULT_SUCCESS) {
        onSignedIn();
    } else if (event.result == HandlerPlatformLoginEvent::RESULT_CANCELLED && !(m_stepFlags & CANCEL_IS_FAILURE)) {
        HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::PLATFORM_LOGIN_CANCELLED);
        // A cancelled sign-in ends the step quietly, without a retry box.
        m_working = false;
    } else {
        LogUtil::debug("platform_login_log:HandlerPlatformLoginATL:: event.errorCode = %d", event.errorCode);
        m_retryOffered = true;
        prepareRetryBox(event.errorCode, event.errorText)
            .show(this, &HandlerPlatformLoginATL::onMsgBoxLoginFailedClosed);
    }
}

void HandlerPlatformLoginATL::onSignedIn()
{
    HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::PLATFORM_LOGIN_SUCCEEDED);
    LoadingMgr::getInstance().setLoadingPercent(LoadingMgr::LOADING_PERCENT_END_PLATFORM_LOGIN,
                                                locateGetTranslation("success login to platform"));
    // Has to precede the restart, after which no member may be touched.
    m_working = false;
    if (m_stepFlags & RESTART_ON_SUCCESS)
        Lottaroo::restartGame();  // Destroys this step.
}

void HandlerPlatformLoginATL::onMsgBoxLoginFailedClosed(const MsgBoxEvent& event)
{
    // The box has closed, so closeRetryBox must not close it again when it may already serve
    // someone else.
    m_retryOffered = false;
    if (event.getButtonType() == MsgBoxEvent::BUTTON::OK)
        restart();
    else if (m_stepFlags & MAY_GIVE_UP)
        m_working = false;
    else
        Lottaroo::endGame();  // The step stays, so that the chain does not go on without an account.
}

void HandlerPlatformLoginATL::closeRetryBox()
{
    // The error box is shared, so it is closed only while this step's own offer stands. A second
    // call does nothing.
    if (std::exchange(m_retryOffered, false))
        MsgBoxError::getInstance().close();
}

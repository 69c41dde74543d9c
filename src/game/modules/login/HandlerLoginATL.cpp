/*
 * Starts the login, waits for its result and then either finishes the step or offers a retry. OK
 * in the retry box restarts the step, while any other answer ends the game.
 */
#include "game/modules/login/HandlerLoginATL.h"

#include "base/Localization.h"
#include "game/app/Lottaroo.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/login/HandlerPlatformLoginEvent.h"
#include "game/modules/login/RetryBox.h"
#include "game/modules/login/ServerListMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxError.h"

void HandlerLoginATL::startLoading()
{
    HandlerLogin& login = HandlerLogin::getInstance();
    login.registerEvent(HandlerLoginEvent::LOGIN_RESULT, this, &HandlerLoginATL::onLoginResult);
    // A restarted step begins with a fresh search, since an earlier attempt may have used up the
    // list of addresses.
    ServerListMgr::getInstance().resetLoginServerAddrIndex();
    if (login.startLogin())
        return;
    const auto code = static_cast<int32_t>(HandlerPlatformLoginEvent::RESULT_REQUEST_FAILED);
    prepareRetryBox(code, HandlerMise::getInstance().getErrorStr(HandlerMise::ERROR_KIND::LOGIN, code))
        .show(this, &HandlerLoginATL::onRetryBoxClosed);
}

void HandlerLoginATL::onLoginResult(const HandlerLoginEvent& event)
{
    // A resumed session raises the same event later, and a step that is done must not react to it.
    HandlerLogin::getInstance().unregisterEvent(this);
    if (event.result == HandlerLoginEvent::RESULT::LOGGED_IN)
        return finishLoading();
    prepareRetryBox(event.errorCode, locateGetTranslation("The game server did not let you in. Please try again."))
        .show(this, &HandlerLoginATL::onRetryBoxClosed);
}

void HandlerLoginATL::onRetryBoxClosed(const MsgBoxEvent& event)
{
    if (event.getButtonType() == MsgBoxEvent::BUTTON::OK)
        restart();
    else
        Lottaroo::endGame();
}

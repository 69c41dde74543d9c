#include "game/modules/login/GooglePlusBindHandler.h"

#include "base/Deployment.h"
#include "base/Localization.h"
#include "base/Url.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/login/HandlerPlatformLogin.h"
#include "protocol/LocalMessages.h"

bool GooglePlusBindHandler::initialize()
{
    subscribeMessage(this, &GooglePlusBindHandler::onPlatformBindResponse);
    return true;
}

bool GooglePlusBindHandler::startBind(LOGIN_PLATFORM)
{
    return HandlerPlatformLogin::getInstance().startLogin(
        kPlatform, this, &GooglePlusBindHandler::onGooglePlusLoginResult,
        LoginFlag::DO_NOT_USING_CACHE | LoginFlag::DO_NOT_STORE | LoginFlag::DO_NOT_LOGIN_TO_VORN);
}

void GooglePlusBindHandler::onGooglePlusLoginResult(const HandlerPlatformLoginEvent& event)
{
    if (event.result == HandlerPlatformLoginEvent::RESULT_SUCCESS) {
        m_record = AccountMgr::getInstance().getCurrentAccount();
        m_record.account = event.account.account;
        LoaderMgr::getInstance().loadData(Url::format(deployment().GOOGLE_PLUS_BIND_VORN_URL, m_record.token,
                                                      event.platformToken, deployment().GAME_ID),
                                          this, &GooglePlusBindHandler::onBindReply);
    } else if (event.result == HandlerPlatformLoginEvent::RESULT_CANCELLED) {
        dispatchEvent(HandlerBindEvent(kPlatform, RESULT::CANCELLED, locateGetTranslation("user canceled")));
    } else {
        dispatchEvent(HandlerBindEvent(kPlatform, RESULT::FAILED,
                                       locateGetTranslation("can not login into google plus account")));
    }
}

void GooglePlusBindHandler::onBindReply(LoadDataEvent& event)
{
    if (const std::optional<AccountReply> reply = parseJson(kPlatform, event)) {
        // A reply that says nothing is no binding: the account would be stored as bound when it is not.
        const std::string verdict = reply->row()["result"].asString();
        finish(!verdict.empty() && verdict != "0");
    }
}

void GooglePlusBindHandler::onPlatformBindResponse(const MsgPlatformBindResponse& response)
{
    if (response.platform == static_cast<uint32_t>(kPlatform))
        finish(response.result == 0);
}

void GooglePlusBindHandler::finish(bool bound)
{
    HandlerBindEvent event(kPlatform, bound ? RESULT::BOUND : RESULT::FAILED);
    if (bound) {
        event.account = m_record.account;
        event.name = m_record.name;
        event.picUrl = m_record.picUrl;
    }
    dispatchEvent(event);
}

#include "game/modules/login/IPlatformLoginHandler.h"

#include "base/Clock.h"
#include "base/Constants.h"
#include "base/Deployment.h"
#include "base/LogUtil.h"
#include "base/Md5.h"
#include "base/Url.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/platform/ISystemUtil.h"

namespace {

std::string describeWithoutKey(const JsonValue& account)
{
    std::string text;
    for (const std::string& key : account.keys())
        text += strformat(" %s=%s", key, key == "access_key" ? "" : account[key].asString());
    return text;
}

}  // namespace

IPlatformLoginHandler::Signature::Signature(const std::string& suffix)
    : deviceId(ISystemUtil::getInstance().getDeviceId()),
      time(std::to_string(Clock::nowSeconds())),
      digest(Md5::of(deviceId + deployment().PUBLIC_KEY + time + suffix))
{}

bool IPlatformLoginHandler::reset()
{
    showLoading(false);
    m_flags = 0;
    m_account = {};
    m_platformToken.clear();
    return true;
}

bool IPlatformLoginHandler::startLogin(LOGIN_PLATFORM platform, int32_t flags)
{
    LoaderMgr::getInstance().removeLoadingHandler(this);  // The answers to an earlier attempt.
    m_flags = flags;
    m_account = {.platform = platform, .bound = platform != LOGIN_PLATFORM::GUEST};
    m_platformToken.clear();
    return beginAttempt();
}

void IPlatformLoginHandler::showLoading(bool shown)
{
    HandlerMise::getInstance().showLoading(shown);
}

bool IPlatformLoginHandler::loginWithCache()
{
    if (m_flags & LoginFlag::CLEAR_ACCOUNT) {
        clearCache();
        return false;
    }
    if (!checkSessionValid())
        return false;
    LogUtil::debug("IPlatformLoginHandler::loginWithCache(),vornid = %lld",
                   AccountMgr::getInstance().getCurrentAccount().vornId);
    finish({m_platform, RESULT_SUCCESS});
    return true;
}

bool IPlatformLoginHandler::checkSessionValid() const
{
    if (m_flags & LoginFlag::DO_NOT_USING_CACHE) {
        LogUtil::debug("platform_login_log:DO_NOT_USING_CACHE");
        return false;
    }
    const AccountMgr::ACCOUNT_INFO_tag& account = AccountMgr::getInstance().getCurrentAccount();
    if (account.platform != m_platform || account.time < Clock::nowSeconds() - CACHE_LIVE_TIME ||
        account.token.empty() || account.vornId == 0)
        return false;
    LogUtil::debug("IPlatformLoginHandler::checkSessionValid, vornid = %lld", account.vornId);
    return true;
}

void IPlatformLoginHandler::clearCache()
{
    AccountMgr& accounts = AccountMgr::getInstance();
    accounts.clearCurrentAccount();
    accounts.flush();
}

void IPlatformLoginHandler::requestAccount(const std::string& url, HTTP_PRIORITY priority)
{
    LoaderMgr::getInstance().loadData(url, this, &IPlatformLoginHandler::onAccountReply, priority);
}

void IPlatformLoginHandler::onAccountReply(LoadDataEvent& event)
{
    const std::optional<AccountReply> reply = parseJson(event);
    if (!reply)
        return;
    // The guest's and Google+'s results are tables; the others are the account itself.
    const JsonValue account = reply->row() ? reply->row() : reply->result;
    m_account.vornId = account["vornid"].asInt64();
    m_account.token = account["access_key"].asString();
    if (m_platform == LOGIN_PLATFORM::GUEST)
        m_account.bound = account["hasbind"].asString() == "1";
    else if (m_platform == LOGIN_PLATFORM::GOOGLE_PLUS)
        LogUtil::debug("onGooglePlusLoginToVornResult content:%s", describeWithoutKey(account));
    requestUserInfo();
}

void IPlatformLoginHandler::requestUserInfo()
{
    if (m_account.vornId == 0 || m_account.token.empty()) {
        LogUtil::debug("platform_login_log:RESULT_PARSE_DATA_FAILED no id or no access key");
        return failWithStandardText(RESULT_PARSE_DATA_FAILED);
    }
    LoaderMgr::getInstance().loadData(Url::format(deployment().GET_USER_INFO_URL, m_account.vornId), this,
                                      &IPlatformLoginHandler::onUserInfoReply);
}

void IPlatformLoginHandler::onUserInfoReply(LoadDataEvent& event)
{
    const std::optional<AccountReply> reply = parseJson(event);
    if (!reply)
        return;
    m_account.name = reply->row()["m_fullname"].asString();
    m_account.picUrl = reply->row()["m_photo"].asString();
    dispatchLoginSuccessEvent();
}

std::optional<AccountReply> IPlatformLoginHandler::parseJson(const LoadDataEvent& event)
{
    AccountReply reply = AccountReply::read(event);
    switch (reply.status) {
    case AccountReply::Status::Ok: return reply;
    case AccountReply::Status::RequestFailed:
        LogUtil::debug("platform_login_log:isSuccess = false");
        failWithStandardText(RESULT_REQUEST_FAILED);
        break;
    case AccountReply::Status::NotJson:
        LogUtil::debug("platform_login_log:RESULT_PARSE_DATA_FAILED length= %d", event.data.size());
        failWithStandardText(RESULT_PARSE_DATA_FAILED);
        break;
    case AccountReply::Status::Refused:
        LogUtil::debug("platform_login_log:errorCode != 0 errorCode= %d", reply.errorCode);
        HandlerPlatformLoginEvent refusal(m_platform, RESULT_FAILED, reply.errorText);
        refusal.errorCode = reply.errorCode;
        finish(refusal);
        break;
    }
    return std::nullopt;
}

void IPlatformLoginHandler::dispatchLoginSuccessEvent()
{
    HandlerPlatformLoginEvent event(m_account.platform, RESULT_SUCCESS);
    event.platformToken = m_platformToken;
    event.account = m_account;
    event.account.time = Clock::nowSeconds();
    if (!(m_flags & LoginFlag::DO_NOT_STORE) && m_account.vornId != 0) {
        AccountMgr::getInstance().setCurrentAccount(event.account);
        AccountMgr::getInstance().flush();
    }
    finish(event);
}

void IPlatformLoginHandler::fail(RESULT result, const std::string& text)
{
    finish({m_platform, result, text});
}

void IPlatformLoginHandler::failWithStandardText(RESULT result)
{
    fail(result, HandlerMise::getInstance().getErrorStr(HandlerMise::ERROR_KIND::LOGIN, static_cast<int32_t>(result)));
}

void IPlatformLoginHandler::finish(HandlerPlatformLoginEvent event)
{
    showLoading(false);
    event.flags = m_flags;
    dispatchEvent(event);
}

#include "phone/PhoneServices.h"

#include "base/FileUtil.h"
#include "base/JsonValue.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "protocol/LocalMessages.h"
#include "protocol/MsgFrame.h"

namespace desktop {
namespace {

constexpr uint32_t kSucceeded = 0;
constexpr uint32_t kPurchaseFailed = 1;
constexpr uint32_t kNotInstalled = 0;

template <class Msg>
const Msg& as(const IMsg& message)
{
    return static_cast<const Msg&>(message);
}

void logPage(std::string_view what, const std::string& url)
{
    LogUtil::info("%s: %s", what, Url::withoutQuery(url));
}

}  // namespace

PhoneServices::PhoneServices(const std::string& deploymentFile, std::string deviceId, Reply reply)
    : m_deviceId(std::move(deviceId)), m_reply(std::move(reply))
{
    const JsonValue services = JsonValue::parse(FileUtil::readDiskFile(deploymentFile).value_or(""))["services"];
    m_accountService = StringUtil::formatDir(services["account"].asString());
    m_paymentService = StringUtil::formatDir(services["payment"].asString());
}

void PhoneServices::receive(std::span<const uint8_t> frame)
{
    const auto message = decodeFrame(frame).message;
    if (message && !answer(*message) && !takeNote(*message))
        LogUtil::debug("nothing to do for %s", message->getRtti().getClsName());
}

bool PhoneServices::answer(const IMsg& message)
{
    switch (message.getMsgId()) {
    case MsgBillingRequest::kId: purchase(as<MsgBillingRequest>(message)); return true;
    case MsgSetHeadIcon::kId: send(MsgSetHeadIconRet::of(false)); return true;  // No service takes pictures.
    case MsgNativeLoaderRequest::kId: fetch(as<MsgNativeLoaderRequest>(message)); return true;
    case MsgApplePlatformLogin::kId: signInWithGameCenter(); return true;
    case MsgGetTargetAppInfo::kId: send(MsgGetTargetAppInfoResponse::of(kNotInstalled)); return true;
    case MsgGooglePlusLoginRequest::kId: {
        const std::string& account = as<MsgGooglePlusLoginRequest>(message).account;
        send(MsgGooglePlusLoginResponse::of(kSucceeded, account, "sandbox:" + account));
        return true;
    }
    default: return false;
    }
}

bool PhoneServices::takeNote(const IMsg& message)
{
    switch (message.getMsgId()) {
    case MsgShowLoading::kId: m_busy = as<MsgShowLoading>(message).mode == MsgShowLoading::Mode::Show; return true;
    case MsgShowView::kId: logPage("web view", as<MsgShowView>(message).url); return true;
    case MsgStartActivity::kId: logPage("browser", as<MsgStartActivity>(message).url); return true;
    case MsgUpdateRequest::kId: logPage("update", as<MsgUpdateRequest>(message).url); return true;
    case MsgShowOffers::kId: LogUtil::info("offer wall"); return true;
    case MsgSendEmail::kId:
        LogUtil::info("e-mail: %s, \"%s\"", as<MsgSendEmail>(message).address, as<MsgSendEmail>(message).subject);
        return true;
    case MsgRoleInfo::kId:
        if (const auto& role = as<MsgRoleInfo>(message); role.kind == MsgRoleInfo::Kind::LoggedIn)
            m_playerId = role.storePlayerId;
        return true;
    default: return false;
    }
}

void PhoneServices::purchase(const MsgBillingRequest& request)
{
    LogUtil::info("sandbox purchase: %s", request.productId);
    m_http.get(m_paymentService + Url::format("/sandbox/purchase?m_id=%lld&product=%s", m_playerId, request.productId),
               [this](const auto& body) {
                   send(body ? MsgBillingResponse::of(kSucceeded, "")
                             : MsgBillingResponse::of(kPurchaseFailed, "The store could not complete the purchase."));
               });
}

void PhoneServices::fetch(const MsgNativeLoaderRequest& request)
{
    m_http.get(request.url, [this, id = request.requestId](const auto& body) {
        // After a longer string the game would misread the fields that follow it.
        const bool usable = body && body->size() <= IMsg::kMaxStringLength;
        const auto size = usable ? static_cast<int32_t>(body->size()) : 0;
        send(MsgNativeLoaderResponse::of(id, "", usable ? LoadingState::Succeeded : LoadingState::Failed,
                                         usable ? *body : "", size, size));
    });
}

void PhoneServices::signInWithGameCenter()
{
    m_http.get(m_accountService + Url::format("/sandbox/apple_login?player=%s", m_deviceId), [this](const auto& body) {
        const JsonValue result = JsonValue::parse(body.value_or(""))["result"];
        const std::string key = result["access_key"].asString();
        send(MsgApplePlatformLoginResponse::of(!key.empty(), result["vornid"].asString(), key));
    });
}

void PhoneServices::send(const IMsg& message) const
{
    m_reply(encodeFrame(message));
}

}  // namespace desktop

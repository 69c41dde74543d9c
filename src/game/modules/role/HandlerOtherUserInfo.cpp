#include "game/modules/role/HandlerOtherUserInfo.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/login/AccountReply.h"

#include <algorithm>

namespace {

constexpr size_t kMaxFetches = 2;
constexpr std::string_view kRequestPrefix = "vorn_id_";

void getUserInfoFromJson(const AccountReply& reply, HandlerOtherUserInfo::OTHER_USER_INFO_tag& user)
{
    if (reply.status == AccountReply::Status::Ok) {
        user.name = reply.row()["m_fullname"].asString();
        user.picUrl = StringUtil::formatHeadePicUrl(reply.row()["m_photo"].asString());
    }
    if (user.name.empty())
        user.name = strformat(DEFAULT_NAME_FORMAT, user.vornId);
    user.dataState &= ~HandlerOtherUserInfo::kAccountDataMissing;
}

}  // namespace

HandlerOtherUserInfo& HandlerOtherUserInfo::getInstance()
{
    static HandlerOtherUserInfo instance;
    return instance;
}

bool HandlerOtherUserInfo::reset()
{
    clearRequestCallBack();
    m_queue.clear();
    m_fetching.clear();
    return true;
}

const HandlerOtherUserInfo::OTHER_USER_INFO_tag* HandlerOtherUserInfo::getOtherUserInfo(int64_t vornId) const
{
    const auto found = m_users.find(vornId);
    return found != m_users.end() ? &found->second : nullptr;
}

void HandlerOtherUserInfo::setUserNewName(int64_t vornId, const std::string& name)
{
    if (const auto found = m_users.find(vornId); found != m_users.end())
        found->second.name = name;
}

void HandlerOtherUserInfo::clearPlatFormInfoByVornId(int64_t vornId)
{
    m_users.erase(vornId);
    m_waiting.erase(vornId);
    m_fetching.erase(vornId);
}

void HandlerOtherUserInfo::lookUp(int64_t vornId, Callback callback)
{
    std::vector<Callback>& waiting = m_waiting[vornId];
    const auto isSame = [&](const Callback& other) {
        return other.listener == callback.listener.get() && other.identity == callback.identity;
    };
    if (std::ranges::none_of(waiting, isSame))
        waiting.push_back(std::move(callback));
    requestUserInfoFromVornId(vornId);
}

void HandlerOtherUserInfo::requestUserInfoFromVornId(int64_t vornId)
{
    OTHER_USER_INFO_tag& user = m_users[vornId];
    user.vornId = vornId;
    if (checkDataState(user.dataState, kAccountDataMissing))
        addRequestPlatformInfo(vornId);
    else
        operationCallback(vornId, HandlerOtherUserInfoEvent::kFound);
}

void HandlerOtherUserInfo::addRequestPlatformInfo(int64_t vornId)
{
    if (m_fetching.contains(vornId))
        return;
    std::erase(m_queue, vornId);
    m_queue.push_front(vornId);
    requestPlatformInfo();
}

void HandlerOtherUserInfo::requestPlatformInfo()
{
    if (m_fetching.size() >= kMaxFetches || m_queue.empty())
        return;
    const int64_t vornId = m_queue.front();
    m_queue.pop_front();
    m_fetching.insert(vornId);
    LoaderMgr::getInstance().loadData(strformat("%s%lld", kRequestPrefix, vornId),
                                      Url::format(deployment().GET_USER_INFO_URL, vornId), this,
                                      &HandlerOtherUserInfo::onPlatformUserInfoResponse);
}

void HandlerOtherUserInfo::onPlatformUserInfoResponse(LoadDataEvent& event)
{
    const int64_t vornId = StringUtil::str2int64(event.fileId.substr(kRequestPrefix.size()));
    m_fetching.erase(vornId);
    if (const auto user = m_users.find(vornId); user != m_users.end()) {
        getUserInfoFromJson(AccountReply::read(event), user->second);
        operationCallback(vornId, event.isSuccess() ? HandlerOtherUserInfoEvent::kFound
                                                    : HandlerOtherUserInfoEvent::kFetchFailed);
    } else {
        LogUtil::debug("onPlatformUserInfoResponse can not find request vornid from database, returnId = %lld", vornId);
    }
    requestPlatformInfo();
}

void HandlerOtherUserInfo::operationCallback(int64_t vornId, int32_t result)
{
    // Taken out first: a callback may look up, or clear, anything.
    const auto waiting = m_waiting.extract(vornId);
    if (!waiting)
        return;
    for (const Callback& callback : waiting.mapped()) {
        if (callback.listener)
            callback.call({vornId, result});
    }
}

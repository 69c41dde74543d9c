/*
 * Keeps one recommended app and decides whether its pop-up is worth queuing. The data runs from a
 * JSON answer through translatPromotionInfo into the one stored promotion; reqestTargetAppInfo
 * then sends a local message about the target app, and the reply comes back to
 * onGetTargetAppInfoResponse. The reply is heard only after initialize has subscribed to it.
 */
#include "game/modules/lobby/HandlerVornPromotion.h"

#include "base/Deployment.h"
#include "base/JsonValue.h"
#include "base/LogUtil.h"
#include "base/Url.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

HandlerVornPromotion& HandlerVornPromotion::getInstance()
{
    static HandlerVornPromotion instance;
    return instance;
}

std::string HandlerVornPromotion::getServiceUrl(int64_t playerId, const char* action)
{
    const ISystemUtil& device = ISystemUtil::getInstance();
    return Url::format(deployment().GET_VORN_RECOMMEND_GAME_INFO, deployment().GAME_ID, playerId, device.getAndroidId(),
                       device.getLocalMacAddress(), device.getIMEI(), action);
}

bool HandlerVornPromotion::initialize()
{
    subscribeMessage(this, &HandlerVornPromotion::onGetTargetAppInfoResponse);
    return true;
}

void HandlerVornPromotion::translatPromotionInfo(const JsonValue& result)
{
    const auto text = [&](const char* key) { return result[key].asString(); };
    // The whole struct is replaced, so nothing of an earlier promotion survives. The initializers
    // have to stay in the order in which the struct declares its members.
    m_VornPromotionInfo = {.id = text("id"),
                           .title = text("title"),
                           .content = text("content"),
                           .img = text("img"),
                           .points = text("points"),
                           .pointName = text("point_name"),
                           .targetAppSign = text("target_app_sign"),
                           .clickUrl = text("click_url"),
                           .urlScheme = text("url_scheme")};
    LogUtil::debug("m_VornPromotionInfo.clickUrl = %s", m_VornPromotionInfo.clickUrl);
}

void HandlerVornPromotion::reqestTargetAppInfo() const
{
    // With no package name there is nothing to ask, so no reply follows and no pop-up is queued.
    if (!m_VornPromotionInfo.targetAppSign.empty())
        ISystemUtil::getInstance().sendLocalMessage(MsgGetTargetAppInfo::of(m_VornPromotionInfo.targetAppSign));
}

void HandlerVornPromotion::onGetTargetAppInfoResponse(const MsgGetTargetAppInfoResponse& response)
{
    LogUtil::debug("HandlerVornPromotion::onGetTargetAppInfoResponse installState = %d", response.installed);
    // Zero means not installed and goes on to the queue; for any other value the promotion is
    // dropped silently.
    if (response.installed != 0)
        return;
    LogUtil::debug("HandlerVornPromotion::onGetTargetAppInfoResponse add vorn promotion");
    NotifyPopupMgr::getInstance().addPopupInfo(NotifyPopupMgr::NOTIFY_TYPE::VORN_PROMOTION);
}

/*
 * Requests the bulletins for this game, converts each JSON entry into an ADS_INFO_tag and hands it
 * to HandlerMise. The step counts as finished as soon as an answer arrives, whatever it holds.
 */
#include "game/startup/LoadAdsInfoATL.h"

#include "base/Deployment.h"
#include "base/JsonValue.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/mise/HandlerMise.h"

namespace {

/// "2014-07-25 21:39:00" becomes 20140725213900.
int64_t toTimeNumber(std::string text)
{
    // The largest unit comes first, so the numbers sort in the same order as the times. The 14
    // digits need 64 bits.
    std::erase_if(text, [](char c) { return c == '-' || c == ' ' || c == ':'; });
    return StringUtil::str2int64(text);
}

HandlerMise::ADS_INFO_tag readBulletin(const JsonValue& bulletin)
{
    return {.title = bulletin["title"].asString(),
            .content = bulletin["content"].asString(),
            .action = StringUtil::str2int(bulletin["event_action"].asString()),
            .targetId = StringUtil::str2int(bulletin["theme"].asString()),
            .siteUrl = bulletin["site_url"].asString(),
            .appUrl = bulletin["app_url"].asString(),
            .startTime = toTimeNumber(bulletin["start_time"].asString()),
            .endTime = toTimeNumber(bulletin["end_time"].asString())};
}

}  // namespace

void LoadAdsInfoATL::startLoading()
{
    LoaderMgr::getInstance().loadData(Url::format(deployment().AD_SERVER_URL, deployment().GAME_ID), this,
                                      &LoadAdsInfoATL::onAnswer);
}

void LoadAdsInfoATL::onAnswer(LoadDataEvent& answer)
{
    // This comes before the checks so that a failed or empty answer also ends the step instead of
    // leaving it waiting.
    finishLoading();
    if (!answer.isSuccess() || answer.data.empty())
        return;
    HandlerMise& mise = HandlerMise::getInstance();
    mise.platformLog(HandlerMise::LOGIN_LOG_ID::ADS_INFO_RECEIVED);
    for (const JsonValue& bulletin : JsonValue::parse(answer.data)["bulletin"].elements())
        mise.addAdsInfo(readBulletin(bulletin));
}

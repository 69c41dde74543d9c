/*
 * Asks the promotion service for an offer using the last signed-in player's id and passes a good
 * result to HandlerVornPromotion.
 */
#include "game/startup/LoadVornRecommendATL.h"

#include "base/JsonValue.h"
#include "base/LogUtil.h"
#include "base/Url.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/lobby/HandlerVornPromotion.h"

void LoadVornRecommendATL::startLoading()
{
    const int64_t playerId = GameSettingMgr::getInstance().getInt64(GAME_SETTING::LAST_LOGIN_VORN_ID);
    // Without a stored player id there is nobody to ask for, so the step finishes at once and
    // sends no request.
    if (playerId <= 0) {
        finishLoading();
        return;
    }
    const std::string url = HandlerVornPromotion::getServiceUrl(playerId, HandlerVornPromotion::FETCH_PROMOTION);
    LogUtil::debug("LoadVornRecommendATL::startLoadingPromotionInfo promotionUrl = %s", Url::withoutQuery(url));
    LoaderMgr::getInstance().loadData(url, this, &LoadVornRecommendATL::onAnswer);
}

void LoadVornRecommendATL::onAnswer(LoadDataEvent& answer)
{
    finishLoading();
    // A failed request yields an empty value, so it leaves by the same check as an answer that
    // cannot be parsed.
    const JsonValue root = answer.isSuccess() ? JsonValue::parse(answer.data) : JsonValue();
    if (!root)
        return;
    const int32_t error = root["error"].asInt();
    LogUtil::debug("Get PromotionInfo resultCode = %d", error);
    // Only error code 0 comes with a result to use.
    if (error == 0)
        HandlerVornPromotion::getInstance().translatPromotionInfo(root["result"]);
}

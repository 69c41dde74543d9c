/*
 * Requests the server list and decides from the answer whether the start-up may go on. onAnswer()
 * takes one of four ways: ask for a retry, announce maintenance, check for an update, or finish.
 * Message boxes report back to the on...Closed() handlers, which restart the step, end the game,
 * open the store page or finish. The step stays in its loading state for as long as
 * finishLoading() has not been called, and that is what holds back the steps that wait for it.
 */
#include "game/startup/LoadServerListATL.h"

#include "base/Deployment.h"
#include "base/JsonValue.h"
#include "base/Localization.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "game/app/Lottaroo.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"
#include "game/modules/login/ServerListMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgboxMaintain.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

#include <array>

namespace {

/// The service's switches are on unless they say "0".
bool isOn(const JsonValue& flag)
{
    return flag.asString() != "0";
}

std::array<int32_t, 3> versionParts(std::string_view version)
{
    using StringUtil::getVersionPart;
    // Arrays compare element by element as numbers, so 1.9.3 is older than 1.10.0, which a text
    // comparison would get wrong. Parts after the third are ignored.
    return {getVersionPart(version, 0), getVersionPart(version, 1), getVersionPart(version, 2)};
}

void closeBoxes()
{
    MsgBoxCommon::getInstance().close();
    MsgboxMaintain::getInstance().close();
}

}  // namespace

bool LoadServerListATL::isNewerVersion(std::string_view current, std::string_view other)
{
    // The comparison is strict: 1.4.0 against 1.4.0 is not newer.
    return !other.empty() && versionParts(current) < versionParts(other);
}

void LoadServerListATL::startLoading()
{
    LoaderMgr::getInstance().loadData(Url::format(deployment().UPDATE_SERVER_URL, deployment().GAME_ID), this,
                                      &LoadServerListATL::onAnswer);
}

void LoadServerListATL::onInternalStop()
{
    // A box may still be open when the step ends, and its answer would concern a step that is
    // over. onInternalAbort() closes both for the same reason.
    closeBoxes();
    LoadingStep::onInternalStop();
}

void LoadServerListATL::onInternalAbort()
{
    closeBoxes();
    LoadingStep::onInternalAbort();
}

void LoadServerListATL::onAnswer(LoadDataEvent& answer)
{
    if (!answer.isSuccess()) {
        // No finishLoading() here: the step keeps waiting until the player has answered the box.
        askToRetry(locateGetTranslation("Reconnect"));
        return;
    }
    HandlerMise& mise = HandlerMise::getInstance();
    mise.platformLog(HandlerMise::LOGIN_LOG_ID::SERVER_LIST_RECEIVED);
    const JsonValue root = JsonValue::parse(answer.data);
    if (!root) {
        mise.platformLog(HandlerMise::LOGIN_LOG_ID::SERVER_LIST_MALFORMED);
        askToRetry(MsgBoxCommon::STR_OK);
        return;
    }

    const JsonValue update = root["Update"];
    // Maintenance is tested first, so during it neither the server list nor the flags below are
    // taken over.
    if (isOn(update["isMaintain"])) {
        showMaintenance(update["Message"].asString());
        return;
    }
    ServerListMgr::getInstance().parseListFromJson(root["Server"]);
    mise.setOffer(isOn(update["OfferShowFlag"]));
    HandlerEarnCoin::getInstance().setRateFlag(isOn(update["RateShowFlag"]));
    if (update["isUpdate"].asInt() != 0)
        checkForUpdate(update);
    else
        finishLoading();
}

void LoadServerListATL::checkForUpdate(const JsonValue& update)
{
    m_update = {.url = update["url"].asString(),
                .version = update["version"].asString(),
                .size = update["size"].asString(),
                .content = update["content"].asString()};
    const std::string& installed = ISystemUtil::getInstance().getVersionName();
    const bool prompt = isNewerVersion(installed, update["version_prompt"].asString());
    // HandlerMise gets the result and the details in every case, also when no box is shown.
    HandlerMise::getInstance().setNeedPromptUpdate(prompt);
    HandlerMise::getInstance().setPromptUpdateInfo(m_update);

    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    // The forced update is tested first, so it wins when both versions are newer. Its box has only
    // an OK button, which leaves no way to decline.
    if (isNewerVersion(installed, m_update.version)) {
        box.setupUi(m_update.content, locateGetTranslation("Force Update"), MsgBoxCommon::kOk);
        box.show(this, &LoadServerListATL::onForceUpdateBoxClosed);
    } else if (prompt) {
        box.setupUi(m_update.content, locateGetTranslation("Client Update"),
                    MsgBoxCommon::kYes | MsgBoxCommon::kNo | MsgBoxCommon::kClose);
        box.show(this, &LoadServerListATL::onUpdateBoxClosed);
    } else {
        finishLoading();
    }
}

void LoadServerListATL::askToRetry(const std::string& okText)
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation("get update info failed, retry ?"), locateGetTranslation("Network Problem"),
                MsgBoxCommon::kOk | MsgBoxCommon::kClose, MsgBoxCommon::STR_YES, okText);
    box.show(this, &LoadServerListATL::onRetryBoxClosed);
}

void LoadServerListATL::showMaintenance(const std::string& message)
{
    MsgboxMaintain& box = MsgboxMaintain::getInstance();
    box.setupUi(locateGetTranslation("Maintain"), message);
    box.show(this, &LoadServerListATL::onMaintainBoxClosed);
}

void LoadServerListATL::onRetryBoxClosed(MsgBoxEvent& event)
{
    // Closing the box without OK counts as giving up and ends the game. A restart sends the
    // request again through startLoading().
    if (event.getButtonType() == MsgBoxEvent::BUTTON::OK)
        restart();
    else
        Lottaroo::endGame();
}

void LoadServerListATL::onMaintainBoxClosed(MsgBoxEvent&)
{
    Lottaroo::endGame();
}

void LoadServerListATL::onForceUpdateBoxClosed(MsgBoxEvent&)
{
    // The step is not finished here, so the start-up does not go past a forced update.
    openStorePage();
}

void LoadServerListATL::onUpdateBoxClosed(MsgBoxEvent& event)
{
    // Any answer but YES, closing the box included, declines the update and lets the start-up
    // continue.
    if (event.getButtonType() == MsgBoxEvent::BUTTON::YES)
        openStorePage();
    else
        finishLoading();
}

void LoadServerListATL::openStorePage() const
{
    // The address comes from m_update because the JSON answer is gone by the time a box is closed.
    ISystemUtil::getInstance().sendLocalMessage(MsgUpdateRequest::of(m_update.url));
}

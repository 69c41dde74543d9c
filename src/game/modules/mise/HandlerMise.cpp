/*
 * Turns server messages into stored state, message boxes or requests to the host, and answers
 * other features from that state. Changes are announced as HandlerMiseEvents, mostly through
 * raise, so that dialogs can refresh themselves. Activities come in two steps, first the list from
 * the server and then the details through LoaderMgr, and both raise the same event. Unlocks are
 * kept twice, as the server reports them and as the client has presented them. initialize has to
 * run before messages arrive, because it makes the subscriptions.
 */
#include "game/modules/mise/HandlerMise.h"

#include "base/Clock.h"
#include "base/Constants.h"
#include "base/Deployment.h"
#include "base/FileUtil.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "base/Url.h"
#include "base/Xml.h"
#include "engine/TextureCache.h"
#include "game/app/Lottaroo.h"
#include "game/loader/ExternalFileCacheMgr.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/common/SupportPages.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/head_image/HeadImageMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/mise/PanelSystemNotice.h"
#include "game/modules/msg_box/MsgBoxAccountFreeze.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxRechargeNotify.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/role/HandlerOtherUserInfo.h"
#include "game/modules/role/HandlerRole.h"
#include "game/net/IMsgMgr.h"
#include "game/platform/ISystemUtil.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/CoinsUtil.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"

#include <algorithm>

namespace {

constexpr int32_t kApplePlatform = 3;
constexpr int32_t kSecondsPerMinute = 60;

enum class NavigationTarget : uint32_t { Shop = 100, Room = 101, RatingPage = 103, EventCenter = 104 };

bool tellHost(const IMsg& message)
{
    return ISystemUtil::getInstance().sendLocalMessage(message);
}

const AccountMgr::ACCOUNT_INFO_tag& currentAccount()
{
    return AccountMgr::getInstance().getCurrentAccount();
}

HandlerMise::ACTIVITY_tag readActivity(const TiXmlElement* info)
{
    const auto translated = [&](const char* name) { return locateGetTranslation(Xml::getString(info, name)); };
    // The icon and an explicit title_content are taken as written, while the other texts go
    // through translation. Without a title_content, the translated title stands in.
    return {
        .title = translated("title"),
        .titleContent = Xml::getString(info, "title_content", translated("title")),
        .time = translated("time"),
        .participant = translated("participant"),
        .description = translated("description"),
        .icon = Xml::getString(info, "icon"),
    };
}

/// Empty when there is nothing to tell.
std::string describePayback(const MsgPayBackNote& payback)
{
    using enum MsgPayBackNote::Kind;
    const std::string amount = CoinsUtil::format9DigitsCoinsStr(payback.amount);
    switch (payback.kind) {
    case Coins: return strformat(locateGetTranslation("You got %s Coins!"), amount);
    case Gems: return strformat(locateGetTranslation("You got %s Gems!"), amount);
    case Boost: {
        const auto* boost = HandlerProp::getInstance().findPropConfig(payback.boostId);
        // A boost that the configuration does not know yields an empty text, for which showPayback
        // opens no box.
        return boost ? strformat(locateGetTranslation("You got %s x%d!"), boost->name, payback.amount) : "";
    }
    case StarTime:
        // The amount is in seconds here, and the division drops the rest: 150 seconds read as 2
        // mins.
        return strformat(locateGetTranslation("Your STAR Membership is extended by %d mins!"),
                         payback.amount / kSecondsPerMinute);
    default: return {};
    }
}

}  // namespace

HandlerMise& HandlerMise::getInstance()
{
    static HandlerMise instance;
    return instance;
}

bool HandlerMise::initialize()
{
    subscribeMessage(this, &HandlerMise::onMsgNotifyFirstLogin);
    subscribeMessage(this, &HandlerMise::onMsgLoginDay);
    subscribeMessage(this, &HandlerMise::onUserLoginOtherPlace);
    subscribeMessage(this, &HandlerMise::onSystemNotice);
    subscribeMessage(this, &HandlerMise::onChargeNotify);
    subscribeMessage(this, &HandlerMise::onAccountFreeze);
    subscribeMessage(this, &HandlerMise::onPaybackNote);
    subscribeMessage(this, &HandlerMise::onMsgActivityPopupAck);
    subscribeMessage(this, &HandlerMise::onMsgUnlockInfo);
    subscribeMessage(this, &HandlerMise::onMsgResetGame);
    subscribeMessage(this, &HandlerMise::onMsgInGameNavigate);
    subscribeMessage(this, &HandlerMise::onMsgSetHeadIconRet);
    // Taken once here and left alone by reset, so that all platformLog records of one run carry
    // the same session.
    m_sessionId = std::to_string(Clock::nowSeconds());
    return true;
}

bool HandlerMise::reset()
{
    // With the flag down, the next unlock message copies the server's state over the client's
    // again.
    m_clientUnlocksTaken = false;
    m_payback = {};
    m_ads.clear();
    raise(HandlerMiseEvent::GAME_RESET);
    // Only the lists in memory are emptied. The saved setting stays, and onMsgActivityPopupAck
    // reads the read ids back from it.
    m_readActivityIds.clear();
    m_unreadActivityIds.clear();
    return true;
}

void HandlerMise::serverLog(MsgLog::EVENT_TYPE type, uint32_t step, int32_t a, int32_t b, int32_t c)
{
    sendMessage(MsgLog::of(type, static_cast<uint32_t>(currentAccount().platform), step, a, b, c));
}

void HandlerMise::platformLog(LOGIN_LOG_ID step) const
{
    const ISystemUtil& system = ISystemUtil::getInstance();
    // The request is sent without a callback, so the outcome of a record is not looked at here.
    LoaderMgr::getInstance().loadData(Url::format(
        deployment().PLATFORM_LOG_FORMAT2, deployment().GAME_ID, system.getDeviceId(), m_sessionId, step,
        HandlerRole::getInstance().getVornId(), system.getDevicePlatform() == kApplePlatform ? "iphone" : "android"));
}

void HandlerMise::sendDownlineMsg()
{
    sendMessage(MsgDownline{});
}

void HandlerMise::loadErrorStrXml()
{
    // A file that cannot be read leaves the table as it is, and getErrorStr then returns empty
    // texts for the ids it lacks.
    if (const auto text = FileUtil::readFileIntoString("config/errors.xml"))
        fromXml(*text);
}

void HandlerMise::fromXml(const std::string& text)
{
    const auto document = Xml::parse(text);
    for (const auto& [name, kind] : {std::pair("Login", ERROR_KIND::LOGIN), std::pair("Load", ERROR_KIND::LOAD)}) {
        for (const TiXmlElement* error : Xml::children(Xml::root(document), name))
            addErrorStr(kind, {Xml::getInt(error, "id"), Xml::getString(error, "errorStr")});
    }
}

void HandlerMise::addErrorStr(ERROR_KIND kind, const ERROR_DES_tag& error)
{
    // The kind is part of the key, so a login error 5 and a load error 5 can have different texts.
    m_errorTexts.try_emplace({kind, error.id}, error.text);
}

std::string HandlerMise::getErrorStr(ERROR_KIND kind, int32_t id) const
{
    const auto found = m_errorTexts.find({kind, id});
    return found != m_errorTexts.end() ? found->second : std::string();
}

void HandlerMise::onMsgActivityPopupAck(const MsgActivityPopupAck& message)
{
    m_activityPopup = message.activities;
    m_readActivityIds =
        StringUtil::splitString(GameSettingMgr::getInstance().getString(GAME_SETTING::READ_ACTIVITY_IDS), ",");
    // The unread list is rebuilt from the new activities and the saved ids. If 12 and 15 are saved
    // and the server lists 12 and 20, only 20 is unread. Ids are compared as text because that is
    // how the setting holds them.
    m_unreadActivityIds.clear();
    for (const auto& activity : m_activityPopup) {
        if (std::string id = std::to_string(activity.activityId); std::ranges::count(m_readActivityIds, id) == 0)
            m_unreadActivityIds.push_back(std::move(id));
    }
    startLoadingActivityInfo();
    // Listeners can already use the new list with whatever details are held. The event is raised
    // again once the new details are in.
    raise(HandlerMiseEvent::UPDATE_ACTIVITY_INFO);
}

void HandlerMise::startLoadingActivityInfo()
{
    LoaderMgr::getInstance().loadData(LoaderMgr::getResourceUrl(PLATFORM_ACTIVITY), this,
                                      &HandlerMise::onActivityInfoLoaded);
}

void HandlerMise::onActivityInfoLoaded(LoadDataEvent& event)
{
    // The old details go before the result is known, so after a failed load getActivityInfo
    // returns null for every id, and no event is raised. Pointers it returned earlier end here, so
    // callers must not keep them across a load.
    m_activities.clear();
    if (!event.isSuccess())
        return LogUtil::debug("get earn coin list failed!");
    const auto document = Xml::parse(event.data);
    if (!document)
        return LogUtil::debug("parse earn coin failed!");
    for (const TiXmlElement* info : Xml::children(Xml::root(document), "info"))
        m_activities.try_emplace(Xml::getInt(info, "id"), readActivity(info));
    raise(HandlerMiseEvent::UPDATE_ACTIVITY_INFO);
}

const HandlerMise::ACTIVITY_tag* HandlerMise::getActivityInfo(int32_t id) const
{
    const auto found = m_activities.find(id);
    return found != m_activities.end() ? &found->second : nullptr;
}

bool HandlerMise::isUnreadActivity(int32_t id) const
{
    return std::ranges::count(m_unreadActivityIds, std::to_string(id)) > 0;
}

void HandlerMise::markUnReadActivityAsRead(int32_t id)
{
    const std::string text = std::to_string(id);
    // An activity already read causes neither a write to the settings nor an event, so selecting
    // the same tab again costs little.
    if (std::ranges::count(m_readActivityIds, text) > 0)
        return;
    m_readActivityIds.push_back(text);
    std::erase(m_unreadActivityIds, text);
    // The whole list is written each time, so ids read earlier stay in the setting even when the
    // server no longer lists them.
    GameSettingMgr::getInstance().setString(GAME_SETTING::READ_ACTIVITY_IDS,
                                            StringUtil::joinString(m_readActivityIds, ","));
    raise(HandlerMiseEvent::UPDATE_UNREAD_ACTIVITY);
}

const HandlerMise::ADS_INFO_tag* HandlerMise::getPopUpAdsInfo() const
{
    const HandlerLogin::ServerTime& time = HandlerLogin::getInstance().getServerTimeAtLogin();
    // The time is packed into one number in the form of the advertisements' limits. Zero padding
    // keeps each field at its width, so 7:08:09 ends in 070809 and comparing the numbers compares
    // the times.
    const int64_t now = StringUtil::str2int64(
        strformat("%04d%02d%02d%02d%02d%02d", time.year, time.month, time.day, time.hour, time.minute, time.second));
    const auto found =
        std::ranges::find_if(m_ads, [&](const ADS_INFO_tag& ad) { return ad.startTime <= now && now <= ad.endTime; });
    // The pointer leads into m_ads, so it holds only until addAdsInfo or reset changes that list.
    return found != m_ads.end() ? &*found : nullptr;
}

void HandlerMise::onMsgUnlockInfo(const MsgSlotUnlockInfoUp& message)
{
    // try_emplace inserts a new type or finds the known one, and the flag is then set in either
    // case. Types that the message does not mention keep their state.
    for (const auto& feature : message.features)  // A known type keeps its level.
        m_serverUnlocks.try_emplace(UNLOCK_TYPE{feature.featureType}, feature).first->second.unlocked =
            feature.unlocked;
    // Only the first message after the start or a reset is copied to the client. If slots are
    // locked in it and unlocked in the second, the server's state says unlocked while the client's
    // stays locked until clientUnlock.
    if (!std::exchange(m_clientUnlocksTaken, true))
        m_clientUnlocks = m_serverUnlocks;
    raise(HandlerMiseEvent::UPDATE_UNLOCK_INFO);
    raise(HandlerMiseEvent::UPDATE_CLIENT_UNLOCK_INFO);
}

int32_t HandlerMise::getUnlockLevel(UNLOCK_TYPE type) const
{
    // An unknown type gives 0 too, so the result alone does not tell it from a type with level 0.
    return m_serverUnlocks.contains(type) ? m_serverUnlocks.at(type).unlockLevel : 0;
}

bool HandlerMise::getUnlockStateFromType(UNLOCK_TYPE type) const
{
    return m_serverUnlocks.contains(type) && m_serverUnlocks.at(type).unlocked;
}

bool HandlerMise::getClientUnlockStateFromType(UNLOCK_TYPE type) const
{
    return m_clientUnlocks.contains(type) && m_clientUnlocks.at(type).unlocked;
}

void HandlerMise::clientUnlock(UNLOCK_TYPE type)
{
    // A type that the server has not reported has no record to copy, so the call does nothing and
    // raises no event.
    if (!m_serverUnlocks.contains(type))
        return;
    // A type first reported after the client's copy was taken has no entry there yet, so it starts
    // from the server's record. The server's map itself is not changed.
    m_clientUnlocks.try_emplace(type, m_serverUnlocks.at(type)).first->second.unlocked = true;
    raise(HandlerMiseEvent::UPDATE_UNLOCK_INFO);
}

void HandlerMise::showLoading(bool shown)
{
    LogUtil::debug(shown ? "show loading dialog" : "hide loading dialog");
    tellHost(MsgShowLoading::of(shown ? MsgShowLoading::Mode::Show : MsgShowLoading::Mode::Hide));
}

void HandlerMise::getOfferState() const
{
    if (m_offersEnabled)
        tellHost(MsgShowOffers{});
}

bool HandlerMise::setHeadIcon(const std::string& path)
{
    const auto picture = path.empty() ? std::nullopt : FileUtil::readFileIntoString(path);
    if (!picture)
        return false;
    MsgSetHeadIcon request;
    request.image.assign(picture->begin(), picture->end());
    request.token = currentAccount().token;
    if (!tellHost(request))
        return false;
    // The path is kept only once the host has taken the request, because onMsgSetHeadIconRet needs
    // it to save and announce the picture. A failed attempt leaves the earlier path in place.
    m_headIconPath = path;
    LogUtil::debug("send");
    return true;
}

void HandlerMise::onMsgSetHeadIconRet(const MsgSetHeadIconRet& message)
{
    LogUtil::error("set head icon Success = %d, url = %s", message.success, m_headIconPath);
    if (!message.success)
        return;
    const int64_t vornId = HandlerRole::getInstance().getVornId();
    GameSettingMgr::getInstance().setString(GAME_SETTING::HEAD_ICON_PATH, m_headIconPath);
    // The cached picture and the stored user information are dropped before the new request, so
    // that neither old entry outlives the change of picture.
    ExternalFileCacheMgr::getInstance().removeRecordByFileId(strformat(VORN_ICON_FORMAT, vornId));
    HandlerOtherUserInfo& users = HandlerOtherUserInfo::getInstance();
    users.clearPlatFormInfoByVornId(vornId);
    users.getUserInfoFromVornId(vornId, this, &HandlerMise::onOwnUserInfo);

    HandlerMiseEvent event(HandlerMiseEvent::UPDATE_ROLE_HEAD_ICON);
    // The exchange empties the member while filling the event, so the path has to be saved to the
    // settings before this.
    event.headPath = std::exchange(m_headIconPath, {});
    dispatchEvent(event);
}

void HandlerMise::onOwnUserInfo(const HandlerOtherUserInfoEvent& event)
{
    // Only a successful answer about the player's own id may replace the player's icon.
    if (event.vornId != HandlerRole::getInstance().getVornId() || event.result != HandlerOtherUserInfoEvent::kFound)
        return;
    if (const auto* user = HandlerOtherUserInfo::getInstance().getOtherUserInfo(event.vornId))
        HeadImageMgr::getInstance().replacePieceInfo(strformat(VORN_ICON_FORMAT, event.vornId), user->picUrl);
}

void HandlerMise::requestGmCmd(std::string_view text)
{
    const std::string_view flag = GM_FLAG;
    // The text has to be longer than the flag, since the flag alone carries no command.
    if (text.size() <= flag.size() || !text.starts_with(flag))
        return;
    // The client gets the first try, and only what it does not claim goes to the server.
    if (const std::string_view command = text.substr(flag.size()); !requestClientGmCmd(command))
        requestServerGmCmd(command);
}

bool HandlerMise::requestClientGmCmd(std::string_view command)
{
    // The return value says whether the command is the client's, not whether something was done:
    // randguest and pieceinfo are claimed without an action here, which keeps them from being sent
    // on.
    if (command == "texcache")
        engine::TextureCache::getInstance().dumpToLog();
    else if (command == "forceBreak")
        IMsgMgr::getInstance().disconnect();
    else
        return command == "randguest" || command == "pieceinfo";
    return true;
}

void HandlerMise::requestServerGmCmd(std::string_view command)
{
    MsgGMCmd request;
    request.command = command;
    sendMessage(request);
}

void HandlerMise::onPaybackNote(const MsgPayBackNote& message)
{
    // The note is stored because the box may have to wait for a scene change. Only the latest one
    // is kept.
    m_payback = message;
    SceneMgr& scenes = SceneMgr::getInstance();
    if (scenes.getCurrSceneId() == SCENE_IDS::LOBBY)
        showPayback();
    else
        scenes.registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &HandlerMise::onSceneChangedWithPayback);
}

void HandlerMise::onSceneChangedWithPayback()
{
    // The registration serves one transition. Left in place, it would show the same payback again
    // after each later scene change.
    SceneMgr::getInstance().unregisterEvent(this);
    showPayback();
}

void HandlerMise::showPayback()
{
    const std::string text = describePayback(m_payback);
    if (text.empty())
        return;
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(text, locateGetTranslation("Notice"), MsgBoxCommon::kOk);
    box.showUnheard();
}

void HandlerMise::onMsgNotifyFirstLogin(const MsgNotifyFirstLogin& message)
{
    tellHost(MsgPlatformNotifyFirstLogin::of(message.value));
}

void HandlerMise::onMsgLoginDay(const MsgLoginDay& message)
{
    tellHost(MsgPlatformNotifyLoginDay::of(message.loginDays));
}

void HandlerMise::onSystemNotice(const MsgNotice& message)
{
    LogUtil::debug("HandlerMise::onSystemNotice");
    if (message.notices.empty())
        return;
    for (const auto& notice : message.notices)
        PanelSystemNotice::getInstance().addSystemNotice(notice.text);
    LogUtil::debug("HandlerMise::onSystemNotice end");
}

void HandlerMise::onChargeNotify(const MsgChargeNotify& message)
{
    MsgBoxRechargeNotify& box = MsgBoxRechargeNotify::getInstance();
    box.setupUi(message.amount, message.bonus);
    box.showUnheard();
}

void HandlerMise::onAccountFreeze(const MsgAccountFreeze&)
{
    MsgBoxAccountFreeze& box = MsgBoxAccountFreeze::getInstance();
    box.setupUi(currentAccount().vornId);
    // The game ends from the callback, so the player can read the box before closing it.
    box.show(this, &HandlerMise::onAccountFreezeClosed);
}

void HandlerMise::onAccountFreezeClosed()
{
    Lottaroo::endGame();
}

void HandlerMise::onMsgResetGame(const MsgResetGame& message)
{
    // The two flags are independent bits. When both are set, the connection is closed before the
    // restart.
    if (message.flags & MsgResetGame::kDisconnect) {
        IMsgMgr::getInstance().disconnect();
        LogUtil::debug("disconnect, onMsgResetGame");
    }
    if (message.flags & MsgResetGame::kRestart)
        Lottaroo::restartGame();
}

void HandlerMise::onMsgInGameNavigate(const MsgInGameNavigate& message)
{
    LogUtil::debug("ingame navigate: %d %d", message.target, message.argument);
    // A value that the enumeration does not name passes through the cast, matches no branch below
    // and leads nowhere.
    const NavigationTarget target{message.target};
    // The rating page is handled ahead of the scene check because it needs no scene, so it works
    // during loading too.
    if (target == NavigationTarget::RatingPage) {
        SupportPages::showStorePage();
        return;
    }

    // The host may ask before there is anywhere to go.
    SceneMgr& scenes = SceneMgr::getInstance();
    if (scenes.getCurrSceneId() == SCENE_IDS::LOADING)
        return;
    // A room can be opened only from the lobby, as the jump goes through its panel; in other
    // scenes the request is dropped. The argument matters for this target alone.
    if (target == NavigationTarget::Shop)
        scenes.pushSubScene(SCENE_IDS::RECHARGE);
    else if (target == NavigationTarget::Room && scenes.getCurrSceneId() == SCENE_IDS::LOBBY)
        PanelLobby::getInstance().jumpToRoomId(message.argument);
    else if (target == NavigationTarget::EventCenter)
        scenes.pushSubScene(SCENE_IDS::EVENT_CENTER);
}

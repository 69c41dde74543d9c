#pragma once

#include "game/modules/mise/HandlerMiseEvent.h"
#include "game/net/IMsgHandler.h"
#include "game/startup/LoadServerListATL.h"
#include "protocol/NoticeMessages.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class LoadDataEvent;
struct HandlerOtherUserInfoEvent;
struct MsgInGameNavigate;
struct MsgResetGame;
struct MsgSetHeadIconRet;

/// The parts of the game that open at a level.
enum class UNLOCK_TYPE : uint8_t { AUTO_SPIN = 1, SPECIAL_ROOMS = 6, SLOTS = 7 };

/// The server's miscellaneous notices, and small services for every feature: analytics, error texts, activities,
/// advertisements, what is unlocked, and requests to the host.
class HandlerMise : public IMsgHandler {
public:
    /// The steps of a sign-in, as the tracking service counts them.
    enum class LOGIN_LOG_ID : int32_t {
        GAME_START = 1000,
        SERVER_LIST_MALFORMED = 1099,
        SERVER_LIST_RECEIVED = 1100,
        ADS_INFO_RECEIVED = 1200,
        PATCH_LIST_RECEIVED = 1300,
        PLATFORM_LOGIN_CANCELLED = 1499,
        PLATFORM_LOGIN_SUCCEEDED = 1500,
        LOGIN_SERVER_CONNECTED = 1600,
        GAME_SERVER_CONNECTED = 1700,
        ROLE_INFO_RECEIVED = 1800,
        THEME_LIST_RECEIVED = 1900,
        STARTUP_FINISHED = 2000,
        RECONNECTED = 2100,
    };

    enum class ERROR_KIND : int32_t { LOGIN = 0, LOAD = 1 };

    struct ERROR_DES_tag {
        int32_t id = 0;
        std::string text;
    };

    struct ADS_INFO_tag {
        std::string title;
        std::string content;
        int32_t action = 0;
        int32_t targetId = 0;
        std::string siteUrl;
        std::string appUrl;
        int64_t startTime = 0;  ///< YYYYMMDDhhmmss, as is the end; both are included.
        int64_t endTime = 0;
    };

    struct ACTIVITY_tag {
        std::string title;
        std::string titleContent;
        std::string time;
        std::string participant;
        std::string description;
        std::string icon;  ///< A piece's name.
    };

    using UPDATE_INFO_tag = LoadServerListATL::UPDATE_INFO_tag;

    static HandlerMise& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the unlock states, the error texts and the activities.
    bool reset() override;

    // Analytics

    /// A record for the game server. Only the low 8 bits of `a` and `c` travel.
    void serverLog(MsgLog::EVENT_TYPE type, uint32_t step, int32_t a = 0, int32_t b = 0, int32_t c = 0);
    void platformLog(LOGIN_LOG_ID step) const;
    void sendDownlineMsg();

    // Error texts

    void loadErrorStrXml();
    void fromXml(const std::string& text);
    /// An id keeps its first text.
    void addErrorStr(ERROR_KIND kind, const ERROR_DES_tag& error);
    /// Empty for an unknown id.
    std::string getErrorStr(ERROR_KIND kind, int32_t id) const;

    // Activities

    const std::vector<MsgActivityPopupAck::_ITEM>& getActivityPopup() const { return m_activityPopup; }
    /// Null until the details have been fetched, and for an id that they do not describe.
    const ACTIVITY_tag* getActivityInfo(int32_t id) const;
    bool isUnreadActivity(int32_t id) const;
    int32_t getNumUnreadActivities() const { return static_cast<int32_t>(m_unreadActivityIds.size()); }
    void markUnReadActivityAsRead(int32_t id);
    void startLoadingActivityInfo();

    // Advertisements and the update prompt

    void addAdsInfo(ADS_INFO_tag advertisement) { m_ads.push_back(std::move(advertisement)); }
    /// The first that was running at the server's time of the login; null for none.
    const ADS_INFO_tag* getPopUpAdsInfo() const;

    void setNeedPromptUpdate(bool needed) { m_needPromptUpdate = needed; }
    bool isNeedPromptUpdate() const { return m_needPromptUpdate; }
    void setPromptUpdateInfo(UPDATE_INFO_tag info) { m_updateInfo = std::move(info); }
    const UPDATE_INFO_tag& getPromptUpdateInfo() const { return m_updateInfo; }

    // Unlocks. The client's state is what the player has been shown; it lags until `clientUnlock`.

    int32_t getUnlockLevel(UNLOCK_TYPE type) const;
    bool getUnlockStateFromType(UNLOCK_TYPE type) const;
    bool getClientUnlockStateFromType(UNLOCK_TYPE type) const;
    void clientUnlock(UNLOCK_TYPE type);

    // The host

    /// The host's busy indicator.
    void showLoading(bool shown);
    void setOffer(bool enabled) { m_offersEnabled = enabled; }
    /// Opens the host's offer wall, if offers are enabled.
    void getOfferState() const;
    /// Has the host upload the picture as the player's head. False when the file cannot be read or sent.
    bool setHeadIcon(const std::string& path);

    // Game-master commands

    /// Runs a text that begins with `GM_FLAG`, here or on the server.
    void requestGmCmd(std::string_view text);
    /// False for a command that is not the client's.
    bool requestClientGmCmd(std::string_view command);
    void requestServerGmCmd(std::string_view command);

    /// Tells the player what the server last gave to make amends.
    void showPayback();

    void onMsgNotifyFirstLogin(const MsgNotifyFirstLogin& message);
    void onMsgLoginDay(const MsgLoginDay& message);
    void onUserLoginOtherPlace(const MsgUserLoginOtherPlace&) {}
    void onSystemNotice(const MsgNotice& message);
    void onChargeNotify(const MsgChargeNotify& message);
    void onAccountFreeze(const MsgAccountFreeze& message);
    void onPaybackNote(const MsgPayBackNote& message);
    void onMsgActivityPopupAck(const MsgActivityPopupAck& message);
    void onMsgUnlockInfo(const MsgSlotUnlockInfoUp& message);
    void onMsgResetGame(const MsgResetGame& message);
    void onMsgInGameNavigate(const MsgInGameNavigate& message);
    void onMsgSetHeadIconRet(const MsgSetHeadIconRet& message);

private:
    using Unlocks = std::map<UNLOCK_TYPE, MsgSlotUnlockInfoUp::_ST_UNLOCK>;

    void onActivityInfoLoaded(LoadDataEvent& event);
    void onSceneChangedWithPayback();
    void onOwnUserInfo(const HandlerOtherUserInfoEvent& event);
    void onAccountFreezeClosed();
    void raise(std::string_view id) { dispatchEvent(HandlerMiseEvent(id)); }

    std::string m_sessionId;
    std::map<std::pair<ERROR_KIND, int32_t>, std::string> m_errorTexts;

    std::vector<MsgActivityPopupAck::_ITEM> m_activityPopup;
    std::map<int32_t, ACTIVITY_tag> m_activities;
    std::vector<std::string> m_readActivityIds;
    std::vector<std::string> m_unreadActivityIds;

    std::vector<ADS_INFO_tag> m_ads;
    bool m_needPromptUpdate = false;
    UPDATE_INFO_tag m_updateInfo;

    Unlocks m_serverUnlocks;
    Unlocks m_clientUnlocks;
    bool m_clientUnlocksTaken = false;

    MsgPayBackNote m_payback;
    bool m_offersEnabled = false;
    std::string m_headIconPath;  ///< Of the picture being uploaded.
};

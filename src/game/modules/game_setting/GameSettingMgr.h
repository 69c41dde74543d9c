#pragma once

#include "base/IEventDispatcher.h"
#include "game/modules/game_setting/SettingInfo.h"

#include <cstdint>
#include <map>
#include <string>

/// What the game remembers between runs. Each id's key, type and default stand in GameSettingMgr.cpp.
enum class GAME_SETTING : int32_t {
    MUSIC = 1,
    LAST_ADS_TIME = 2,
    NOTIFICATION = 3,
    MESSAGE_NOTIFICATION = 4,
    MESSAGE_FONT_SIZE = 5,
    MESSAGE_SHOW = 6,
    SHOW_99_LINE_DES = 7,
    NOTIFY_USE_MORE_THAN_ONE_BOOST = 8,
    SHOW_METAGAME_INTRODUCTION = 9,
    MAX_BET = 10,
    HEAD_ICON_PATH = 11,
    SFX = 12,
    READ_ACTIVITY_IDS = 13,
    ADS_TITLE = 14,
    ADS_CONTENT = 15,
    ADS_END_TIME = 16,
    ADS_SHOW_TIMES = 17,
    READ_NEWS_IDS = 18,
    LAST_LOGIN_PLATFORM = 19,
    LAST_LOGIN_TIME = 20,
    LAST_ACCESS_TOKEN = 21,
    LAST_LOGIN_VORN_ID = 22,
    LAST_LOGIN_NAME = 23,
    LAST_LOGIN_PIC_URL = 24,
    LAST_LOGIN_ACCOUNT = 25,
    LAST_LOGIN_BINDED = 26,
    LAST_VORN_ACCOUNT = 27,
    SYSTEM_MSG_READ_TIME = 28,
    ACCOUNT_HISTORY = 29,
    LAST_GIFT_TIME = 30,
    REPORT_ADX = 31,
    IOS_LAST_PLAYER_ID = 32,
    IOS_LAST_LOGIN_TYPE = 33,
    IOS_LAST_DEVICE_ID = 34,
    IOS_DEVICE_ID_SIGNED_KEY = 35,
    IOS_PLAYERID_SIGNED_KEY = 36,
    IOS_LAST_VORNID_OF_DEVICE_ID = 37,
    IOS_LAST_VORNID_OF_PLAYER_ID = 38,
    IOS_HAS_LOGIN_DEVICEID_BEFORE = 39,
};

/// Raised on GameSettingMgr after a setting has taken a new value and been stored.
class GameSettingMgrEvent : public IEvent {
public:
    EVENT_ID(SETTING_CHANGED);

    explicit GameSettingMgrEvent(GAME_SETTING changed) : IEvent(SETTING_CHANGED), setting(changed) {}

    GAME_SETTING setting;
};

/// The persistent settings: read once from the engine's user defaults, and written through at every change.
///
/// A getter answers `fallback` for an id that is not defined. A setter does nothing when the value is unchanged.
/// Setting an undefined id, or using a setting as another type than its own, shows the assertion box.
class GameSettingMgr : public IEventDispatcher {
public:
    static GameSettingMgr& getInstance();

    bool initialize();
    /// Reads every value from the store again.
    bool reset() { return initialize(); }
    void terminate() {}

    bool getBool(GAME_SETTING id, bool fallback = false) const;
    int32_t getInt(GAME_SETTING id, int32_t fallback = 0) const;
    int64_t getInt64(GAME_SETTING id, int64_t fallback = 0) const;
    std::string getString(GAME_SETTING id, const std::string& fallback = {}) const;

    void setBool(GAME_SETTING id, bool value);
    void setInt(GAME_SETTING id, int32_t value);
    void setInt64(GAME_SETTING id, int64_t value);
    void setString(GAME_SETTING id, const std::string& value);

private:
    template <typename T>
    T get(GAME_SETTING id, const T& fallback) const;
    void set(GAME_SETTING id, SettingInfo::Value value);

    std::map<GAME_SETTING, SettingInfo> m_settings;
};

/*
 * Keeps the game's settings in memory as typed values, each backed by a key in the user defaults.
 * `initialize` has to run first: it builds the table from the defaults and loads the stored values
 * over them. From then on the getters read memory only, while every setter goes through `set`,
 * which checks the type, stores the value and raises the event.
 */
#include "game/modules/game_setting/GameSettingMgr.h"

#include "base/Assert.h"
#include "game/utils/PlatformUtil.h"

namespace {

// The type of each first value fixes the setting's type for good. LAST_ADS_TIME starts as
// int64_t{0}, so `getInt64` finds it, while `getInt` would trip the assertion and answer the
// fallback. Renaming a key leaves the value stored under the old one unread.
std::map<GAME_SETTING, SettingInfo> defaultSettings()
{
    using enum GAME_SETTING;
    using namespace std::string_literals;
    return {
        {MUSIC, {"setting_music", true}},
        {LAST_ADS_TIME, {"setting_last_ads_time", int64_t{0}}},
        {NOTIFICATION, {"setting_notification", true}},
        {MESSAGE_NOTIFICATION, {"setting_message_notification", true}},
        {MESSAGE_FONT_SIZE, {"setting_message_font_size", int32_t{0}}},
        {MESSAGE_SHOW, {"setting_message_show", true}},
        {SHOW_99_LINE_DES, {"setting_show_99_line_des", int32_t{0}}},
        {NOTIFY_USE_MORE_THAN_ONE_BOOST, {"notify_use_more_than_one_boost", true}},
        {SHOW_METAGAME_INTRODUCTION, {"setting_show_metagame_introduction", true}},
        {MAX_BET, {"setting_max_bet", false}},
        {HEAD_ICON_PATH, {"setting_head_icon_path", ""s}},
        {SFX, {"setting_sfx", true}},
        {READ_ACTIVITY_IDS, {"read_activity_ids", ""s}},
        {ADS_TITLE, {"setting_ads_title", ""s}},
        {ADS_CONTENT, {"setting_ads_content", ""s}},
        {ADS_END_TIME, {"setting_ads_end_time", int64_t{0}}},
        {ADS_SHOW_TIMES, {"setting_ads_show_times", int32_t{0}}},
        {READ_NEWS_IDS, {"read_news_ids", ""s}},
        {LAST_LOGIN_PLATFORM, {"last_login_platform", static_cast<int32_t>(LOGIN_PLATFORM::GUEST)}},
        {LAST_LOGIN_TIME, {"last_login_time", int64_t{0}}},
        {LAST_ACCESS_TOKEN, {"last_access_token", ""s}},
        {LAST_LOGIN_VORN_ID, {"last_login_vorn_id", int64_t{0}}},
        {LAST_LOGIN_NAME, {"last_login_name", ""s}},
        {LAST_LOGIN_PIC_URL, {"last_login_pic_url", ""s}},
        {LAST_LOGIN_ACCOUNT, {"last_login_account", ""s}},
        {LAST_LOGIN_BINDED, {"last_login_binded", false}},
        {LAST_VORN_ACCOUNT, {"last_vorn_account", ""s}},
        {SYSTEM_MSG_READ_TIME, {"system_msg_read_time", int32_t{0}}},
        {ACCOUNT_HISTORY, {"account_history", ""s}},
        {LAST_GIFT_TIME, {"setting_last_gift_time", int64_t{0}}},
        {REPORT_ADX, {"setting_report_adx", false}},
        {IOS_LAST_PLAYER_ID, {"ios_last_player_id", ""s}},
        {IOS_LAST_LOGIN_TYPE, {"ios_last_login_type", int32_t{0}}},
        {IOS_LAST_DEVICE_ID, {"ios_last_device_id", ""s}},
        {IOS_DEVICE_ID_SIGNED_KEY, {"ios_device_id_signed_key", ""s}},
        {IOS_PLAYERID_SIGNED_KEY, {"ios_playerid_signed_key", ""s}},
        {IOS_LAST_VORNID_OF_DEVICE_ID, {"ios_last_vornid_of_device_id", ""s}},
        {IOS_LAST_VORNID_OF_PLAYER_ID, {"ios_last_vornid_of_player_id", ""s}},
        {IOS_HAS_LOGIN_DEVICEID_BEFORE, {"ios_has_login_deviceid_before", false}},
    };
}

}  // namespace

GameSettingMgr& GameSettingMgr::getInstance()
{
    static GameSettingMgr instance;
    return instance;
}

bool GameSettingMgr::initialize()
{
    // `merge` adds only ids that are not there yet. On a later call, through `reset`, the present
    // values therefore stay, and a setting with nothing stored keeps its current value instead of
    // returning to its default. No event is raised for values that loading changes.
    m_settings.merge(defaultSettings());
    for (auto& [id, setting] : m_settings)
        setting.load();
    return true;
}

// T comes from the fallback's type and must match the stored alternative exactly; nothing is
// converted. An unknown id quietly gives the fallback, a wrong type asserts first.
template <typename T>
T GameSettingMgr::get(GAME_SETTING id, const T& fallback) const
{
    const auto found = m_settings.find(id);
    if (found == m_settings.end())
        return fallback;
    const T* value = std::get_if<T>(&found->second.value);
    return GAME_ASSERT(value) ? *value : fallback;
}

void GameSettingMgr::set(GAME_SETTING id, SettingInfo::Value value)
{
    const auto found = m_settings.find(id);
    // The index tells which type a variant holds. The id is tested first, so the end of the map is
    // not dereferenced.
    if (!GAME_ASSERT(found != m_settings.end() && found->second.value.index() == value.index()))
        return;
    SettingInfo& setting = found->second;
    // Setting MUSIC to true when it is true already costs neither a flush nor an event.
    if (setting.value == value)
        return;
    // Memory and store are both updated before the event, so a listener that calls a getter sees
    // the new value.
    setting.value = std::move(value);
    setting.save();
    dispatchEvent(GameSettingMgrEvent(id));
}

bool GameSettingMgr::getBool(GAME_SETTING id, bool fallback) const
{
    return get(id, fallback);
}

int32_t GameSettingMgr::getInt(GAME_SETTING id, int32_t fallback) const
{
    return get(id, fallback);
}

int64_t GameSettingMgr::getInt64(GAME_SETTING id, int64_t fallback) const
{
    return get(id, fallback);
}

std::string GameSettingMgr::getString(GAME_SETTING id, const std::string& fallback) const
{
    return get(id, fallback);
}

// The argument's type picks the variant's alternative, which is all that sets the four setters
// apart.
void GameSettingMgr::setBool(GAME_SETTING id, bool value)
{
    set(id, value);
}

void GameSettingMgr::setInt(GAME_SETTING id, int32_t value)
{
    set(id, value);
}

void GameSettingMgr::setInt64(GAME_SETTING id, int64_t value)
{
    set(id, value);
}

void GameSettingMgr::setString(GAME_SETTING id, const std::string& value)
{
    set(id, value);
}

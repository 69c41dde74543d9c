#include "base/Deployment.h"

#include "base/FileUtil.h"
#include "base/JsonValue.h"
#include "base/StringUtil.h"

namespace {

using Setting = std::string Deployment::*;

/// What a value must look like, and the words for that in an error.
struct Form {
    bool (*fits)(std::string_view);
    const char* description;
};

bool consistsOf(std::string_view text, std::string_view characters)
{
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

constexpr Form kText = {[](std::string_view text) { return !text.empty(); }, "a text"};
constexpr Form kNumber = {[](std::string_view text) { return text.size() <= 10 && consistsOf(text, "0123456789"); },
                          "at most 10 decimal digits"};
constexpr Form kHexKey = {
    [](std::string_view text) { return text.size() == 32 && consistsOf(text, "0123456789abcdef"); },
    "32 lower-case hexadecimal digits"};
constexpr Form kAddress = {
    [](std::string_view text) { return text.starts_with("http://") || text.starts_with("https://"); },
    "an http or https address"};

struct Value {
    const char* key;
    Setting setting;
    const Form& form;
};

const Value kValues[] = {
    {"GAME_ID", &Deployment::GAME_ID, kNumber},
    {"SVN_VERSION", &Deployment::SVN_VERSION, kText},
    {"FULL_VERSION_STRING", &Deployment::FULL_VERSION_STRING, kText},
    {"PUBLIC_KEY", &Deployment::PUBLIC_KEY, kHexKey},
    {"ANDROID_ENCRYPTED_SECRET_KEY", &Deployment::ANDROID_ENCRYPTED_SECRET_KEY, kText},
    {"ANDROID_ENCRYPTED_PAYMENT_KEY", &Deployment::ANDROID_ENCRYPTED_PAYMENT_KEY, kText},
    {"SERVICE_EMAIL_URL", &Deployment::SERVICE_EMAIL_URL, kText},
    {"PRIVACY_POLICY_URL", &Deployment::PRIVACY_POLICY_URL, kAddress},
    {"TERMS_OF_SERVICE_URL", &Deployment::TERMS_OF_SERVICE_URL, kAddress},
};

struct Endpoint {
    Setting setting;
    const char* service;
    const char* path;
};

constexpr Endpoint kEndpoints[] = {
    {&Deployment::RESOURCE_SERVER, "resources", "/android/"},
    {&Deployment::DUMPFILE_URL, "crash", "/game-api/dump_log.php?action=post"},
    {&Deployment::UPDATE_SERVER_URL, "config", "/appconf/%s/server_config"},
    {&Deployment::AD_SERVER_URL, "config", "/appconf/%s/bulletin_config"},
    {&Deployment::GET_VORN_RECOMMEND_GAME_INFO, "promotion",
     "/app-install/client-api.php?gid=%s&uid=%s&platform=android&aid=%s&mac=%s&imei=%s&action=%s"},
    {&Deployment::VORN_NEWS_NUM_URL, "news", "/event/?g_id=%s&action=get_count"},
    {&Deployment::VORN_NEWS_URL, "news", "/event/?g_id=%s&signed_key=%s"},
    {&Deployment::SALING_LIST_URL, "payment", "/api/get_game_card.php?g_id=%s&p_name=android&m_id=%lld"},
    {&Deployment::PLATFORM_LOG_FORMAT2, "tracking",
     "/?game_id=%s&cookie_id=%s&session_id=%s&newbie=0&step=%d&account=%lld&client_type=%s"},
    {&Deployment::FAQ_URL, "support", "/faqs.php?login&gid=%s&signed_key=%s&dev_ver=%s&game_ver=%s"},
    {&Deployment::BUG_REPORT_URL, "support",
     "/game/service/%s?signed_key=%s&mobile=1&dev_ver=%s&game_ver=%s&l=en&login"},
    {&Deployment::FORUM_URL, "support", "/game/forum/%s?signed_key=%s"},
    {&Deployment::LIVE_SUPPORT_URL, "support",
     "/game/livechat/%s?signed_key=%s&uid=%s&username=%s&game_info=Game_version%sdev_ver%s"},
    {&Deployment::LIVE_SUPPORT_PURCHASE_URL, "support",
     "/game/livechat/%s/payment?signed_key=%s&uid=%s&username=%s&game_info=Game_version%sdev_ver%s"},
    {&Deployment::GUEST_LOGIN_VORN_URL, "account", "/public/guest_user_login_vorn?m_guest=%s&m_key=%s&m_data=%s"},
    {&Deployment::VORN_LOGIN_VORN_URL, "account", "/public/vorn_login?m_name=%s&m_pass=%s"},
    {&Deployment::VORN_REGISTER_URL, "account", "/public/vorn_register?m_pass=%s&m_pass2=%s&email=%s"},
    {&Deployment::GOOGLE_PLUS_LOGIN_VORN_URL, "account",
     "/public/google_plus_login_vorn?m_google_plus_token=%s&m_guest=%s&m_key=%s&m_data=%s&m_game_id=%s"
     "&keep_time=2592000"},
    {&Deployment::GET_VORN_ID_BY_KEY_URL, "account", "/public/get_vornid_by_key?signed_key=%s"},
    {&Deployment::GET_USER_INFO_URL, "account", "/public/getUserInfoById?m_id=%s"},
    {&Deployment::GOOGLE_PLUS_BIND_VORN_URL, "account",
     "/public/GuestBind3rdByKey?access_key=%s&3rd_access_key=%s&s_type=GooglePlus&m_game_id=%s"},
    {&Deployment::GUEST_BIND_VORN_URL, "account",
     "/public/GuestBindVORNAccountByKey?access_key=%s&m_name=%s&m_pass=%s"},
    {&Deployment::REQUEST_VORN_ID_FROM_FACEBOOK_ID_URL, "account", "/public/GetMIDBy3rdId?b_id=%s&s_type=Facebook"},
};

/// A base is the beginning of a template, in which a "%" would swallow a value.
constexpr Form kServiceBase = {
    [](std::string_view text) { return kAddress.fits(text) && text.find_first_of("%?#") == std::string_view::npos; },
    "an http or https address with no query or escapes"};

Deployment& installed()
{
    static Deployment settings;
    return settings;
}

}  // namespace

std::optional<Deployment> Deployment::parse(std::string_view json, std::string& error)
{
    const JsonValue root = JsonValue::parse(json);
    if (!root.isObject()) {
        error = "not a JSON object";
        return std::nullopt;
    }

    Deployment settings;
    for (const auto& [key, setting, form] : kValues) {
        settings.*setting = root[key].asString(settings.*setting);
        if (!form.fits(settings.*setting)) {
            error = strformat("\"%s\" must be %s", key, form.description);
            return std::nullopt;
        }
    }
    for (const auto& [setting, service, path] : kEndpoints) {
        const std::string base = root["services"][service].asString();
        if (!kServiceBase.fits(base)) {
            error = strformat("\"services.%s\" must be %s", service, kServiceBase.description);
            return std::nullopt;
        }
        settings.*setting = StringUtil::formatDir(base) + path;
    }
    return settings;
}

std::optional<Deployment> Deployment::load(const std::string& path, std::string& error)
{
    error = "cannot be read";
    const auto json = FileUtil::readDiskFile(path);
    auto settings = json ? parse(*json, error) : std::nullopt;
    error = settings ? "" : path + ": " + error;
    return settings;
}

void Deployment::install(Deployment settings)
{
    installed() = std::move(settings);
}

const Deployment& deployment()
{
    return installed();
}

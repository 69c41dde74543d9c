#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The settings that differ between deployments, read from one JSON file:
///
///     { "GAME_ID": "1000000001", "PUBLIC_KEY": "<32 hex digits>",
///       "ANDROID_ENCRYPTED_SECRET_KEY": "...", "ANDROID_ENCRYPTED_PAYMENT_KEY": "<Base64>",
///       "SERVICE_EMAIL_URL": "help@example.com",
///       "PRIVACY_POLICY_URL": "https://...", "TERMS_OF_SERVICE_URL": "https://...",
///       "services": { "config": "http://127.0.0.1:8000", "resources": "...", "account": "...", "promotion": "...",
///                     "news": "...", "payment": "...", "support": "...", "tracking": "...", "crash": "..." } }
///
/// "SVN_VERSION" and "FULL_VERSION_STRING" are optional. A service is the base of its URLs, whose paths are fixed.
/// Fill a template with `Url::format`; its values are listed beside it.
struct Deployment {
    /// Nothing, with `error` naming the key at fault, when the text is not a whole deployment.
    static std::optional<Deployment> parse(std::string_view json, std::string& error);
    /// The same for a file; `error` names the file too.
    static std::optional<Deployment> load(const std::string& path, std::string& error);
    /// Sets what `deployment()` gives. Call it before the first frame: readers take no lock.
    static void install(Deployment settings);

    std::string GAME_ID;  ///< Decimal digits.
    std::string SVN_VERSION = "5299";
    std::string FULL_VERSION_STRING = "ver: production 0725_2139 (5299)";
    std::string PUBLIC_KEY;  ///< Signs guest and Google+ logins.
    std::string ANDROID_ENCRYPTED_SECRET_KEY;
    std::string ANDROID_ENCRYPTED_PAYMENT_KEY;
    std::string SERVICE_EMAIL_URL;

    std::string RESOURCE_SERVER;  ///< Ends in "/android/".
    std::string DUMPFILE_URL;
    std::string PRIVACY_POLICY_URL;
    std::string TERMS_OF_SERVICE_URL;

    std::string UPDATE_SERVER_URL;             ///< Game id.
    std::string AD_SERVER_URL;                 ///< Game id.
    std::string GET_VORN_RECOMMEND_GAME_INFO;  ///< Game id, player id, Android id, MAC address, IMEI, action.
    std::string VORN_NEWS_NUM_URL;             ///< Game id.
    std::string VORN_NEWS_URL;                 ///< Game id, access key.
    std::string SALING_LIST_URL;               ///< Game id, player id.
    std::string PLATFORM_LOG_FORMAT2;          ///< Game id, cookie id, session id, step, player id, client type.

    std::string FAQ_URL;                    ///< Game id, access key, device model, version name.
    std::string BUG_REPORT_URL;             ///< The same.
    std::string FORUM_URL;                  ///< Game id, access key.
    std::string LIVE_SUPPORT_URL;           ///< Game id, access key, player id twice, version name, device model.
    std::string LIVE_SUPPORT_PURCHASE_URL;  ///< The same.

    std::string GUEST_LOGIN_VORN_URL;                  ///< Device id, key, data.
    std::string VORN_LOGIN_VORN_URL;                   ///< Account, password.
    std::string VORN_REGISTER_URL;                     ///< Password twice, e-mail address.
    std::string GOOGLE_PLUS_LOGIN_VORN_URL;            ///< Google+ token, device id, key, data, game id.
    std::string GET_VORN_ID_BY_KEY_URL;                ///< Session key.
    std::string GET_USER_INFO_URL;                     ///< Player id.
    std::string GOOGLE_PLUS_BIND_VORN_URL;             ///< Access key, Google+ token, game id.
    std::string GUEST_BIND_VORN_URL;                   ///< Access key, account, password.
    std::string REQUEST_VORN_ID_FROM_FACEBOOK_ID_URL;  ///< Facebook id.
};

/// The installed settings; empty texts before any were installed.
const Deployment& deployment();

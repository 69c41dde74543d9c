#pragma once

#include "protocol/BasicMsg.h"

// Between the game and its host, and from the loader's threads to the main thread.

enum class LoadingState : uint32_t {
    Progress = 1,
    Succeeded = 2,
    Failed = 3,
};

/// A file download's progress or end. It is posted as an object, never framed.
struct MsgLoadingFile final : LocalMsg<MsgLoadingFile, 10011> {
    static constexpr MsgOrigin kOrigin = MsgOrigin::Process;  ///< The loader's workers' only.

    std::string fileId;
    LoadingState state{};
    int32_t downloadedBytes = 0;
    int32_t totalBytes = 0;  ///< -1 until the size is known.
    int32_t result = 0;      ///< 0, or the transfer's error code.

    void fields(auto& io) { io(fileId, state, downloadedBytes, totalBytes, result); }
};

/// A fetch's progress or end. It is posted as an object: a frame could not hold a long body.
struct MsgLoadingData final : LocalMsg<MsgLoadingData, 10012> {
    static constexpr MsgOrigin kOrigin = MsgOrigin::Process;  ///< The loader's only.

    std::string fileId;
    std::string url;
    std::string body;
    LoadingState state{};
    int32_t downloadedBytes = 0;
    int32_t totalBytes = 0;  ///< -1 until the size is known.
    int32_t result = 0;      ///< 0, the transfer's error code, or 9 when the host's fetch failed.

    void fields(auto& io) { io(fileId, url, body, state, downloadedBytes, totalBytes, result); }
};

/// Tells the host of a package that has joined the file search path.
struct MsgAddAssets final : LocalMsg<MsgAddAssets, 10013> {
    std::string path;

    void fields(auto& io) { io(path); }
};

/// Asks the host's store for a purchase.
struct MsgBillingRequest final : LocalMsg<MsgBillingRequest, 10015> {
    std::string productId;

    void fields(auto& io) { io(productId); }
};

/// The store's answer.
struct MsgBillingResponse final : LocalMsg<MsgBillingResponse, 10016> {
    /// 0 bought; 3, 5 an earlier order was delivered; 4 an earlier order failed; 7 cancelled; 1, 2, 6 failed, with the
    /// text.
    uint32_t result = 0;
    std::string text;

    void fields(auto& io) { io(result, text); }
};

/// Sends the player to where the new version is.
struct MsgUpdateRequest final : LocalMsg<MsgUpdateRequest, 10017> {
    std::string url;

    void fields(auto& io) { io(url); }
};

/// Asks the host to show a page in a view over the game.
struct MsgShowView final : LocalMsg<MsgShowView, 10023> {
    std::string url;

    void fields(auto& io) { io(url); }
};

/// Passes `MsgNotifyFirstLogin` on to the host.
struct MsgPlatformNotifyFirstLogin final : LocalMsg<MsgPlatformNotifyFirstLogin, 10025> {
    int32_t value = 0;

    void fields(auto& io) { io(value); }
};

/// Passes `MsgLoginDay` on to the host.
struct MsgPlatformNotifyLoginDay final : LocalMsg<MsgPlatformNotifyLoginDay, 10026> {
    int32_t loginDays = 0;

    void fields(auto& io) { io(loginDays); }
};

/// Shows or hides the host's busy indicator.
struct MsgShowLoading final : LocalMsg<MsgShowLoading, 10027> {
    enum class Mode : uint32_t {
        Show = 1,
        Hide = 2,
    };

    Mode mode{};

    void fields(auto& io) { io(mode); }
};

/// Tells the host who plays and whether they want notifications.
struct MsgRoleInfo final : LocalMsg<MsgRoleInfo, 10029> {
    enum class Kind : uint32_t {
        NotificationsChanged = 2,  ///< Only `notificationsOn` is filled.
        LoggedIn = 7,
    };

    Kind kind{};
    int64_t playerId = 0;
    bool notificationsOn = true;
    int64_t storePlayerId = 0;  ///< The player id again.
    std::string storeKey;

    void fields(auto& io)
    {
        io(kind, wire::Decimal{playerId}, notificationsOn, wire::Decimal{storePlayerId}, storeKey);
    }
};

/// The host's order to disconnect, to restart, or both in that order.
struct MsgResetGame final : LocalMsg<MsgResetGame, 10032> {
    static constexpr uint32_t kDisconnect = 1;
    static constexpr uint32_t kRestart = 2;

    uint32_t flags = 0;

    void fields(auto& io) { io(flags); }
};

/// Not used by the game.
struct MsgRestore final : LocalMsg<MsgRestore, 10033> {};

/// Asks the host to open its offer wall.
struct MsgShowOffers final : LocalMsg<MsgShowOffers, 10034> {};

/// Lets the host connect its offer service for the player who has logged in.
struct MsgConnectTapjoy final : LocalMsg<MsgConnectTapjoy, 10035> {
    int64_t playerId = 0;

    void fields(auto& io) { io(wire::Decimal{playerId}); }
};

/// Asks the host to open a page or store entry outside the game.
struct MsgStartActivity final : LocalMsg<MsgStartActivity, 10038> {
    std::string url;

    void fields(auto& io) { io(url); }
};

/// Asks the host to compose a support e-mail. The time is the server's.
struct MsgSendEmail final : LocalMsg<MsgSendEmail, 10039> {
    std::string address;
    std::string subject;
    std::string body;
    uint32_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;

    void fields(auto& io) { io(address, subject, body, year, month, day, hour, minute, second); }
};

/// Asks the host to upload a picture as the player's head.
struct MsgSetHeadIcon final : LocalMsg<MsgSetHeadIcon, 10040> {
    std::vector<uint8_t> image;  ///< The whole picture file.
    std::string token;           ///< The account's access token.

    void fields(auto& io) { io(wire::bytes<uint32_t>(image), token); }
};

/// How the upload ended.
struct MsgSetHeadIconRet final : LocalMsg<MsgSetHeadIconRet, 10041> {
    bool success = false;

    void fields(auto& io) { io(success); }
};

/// The host's order to open a place in the game.
struct MsgInGameNavigate final : LocalMsg<MsgInGameNavigate, 10042> {
    uint32_t target = 0;    ///< 100 the shop, 101 a room in the lobby, 103 the rating page, 104 the event centre.
    uint32_t argument = 0;  ///< The room id for target 101.

    void fields(auto& io) { io(target, argument); }
};

/// Asks the host to sign in with a Google account.
struct MsgGooglePlusLoginRequest final : LocalMsg<MsgGooglePlusLoginRequest, 10043> {
    std::string account;

    void fields(auto& io) { io(account); }
};

/// How that sign-in ended.
struct MsgGooglePlusLoginResponse final : LocalMsg<MsgGooglePlusLoginResponse, 10044> {
    uint32_t result = 0;  ///< 0 signed in, 2 cancelled, otherwise failed.
    std::string account;
    std::string token;

    void fields(auto& io) { io(result, account, token); }
};

/// Asks the host to fetch a URL.
struct MsgNativeLoaderRequest final : LocalMsg<MsgNativeLoaderRequest, 10045> {
    uint32_t requestId = 0;
    std::string url;

    void fields(auto& io) { io(requestId, url); }
};

/// What the host fetched.
struct MsgNativeLoaderResponse final : LocalMsg<MsgNativeLoaderResponse, 10046> {
    uint32_t requestId = 0;
    std::string text;      ///< Not read.
    LoadingState state{};  ///< Anything but `Succeeded` is a failure.
    std::string body;
    int32_t downloadedBytes = 0;
    int32_t totalBytes = 0;

    void fields(auto& io) { io(requestId, text, state, body, downloadedBytes, totalBytes); }
};

/// Not sent by the game.
struct MsgPlatformLoginRequest final : LocalMsg<MsgPlatformLoginRequest, 10047> {
    std::array<uint32_t, 2> unused{};

    void fields(auto& io) { io(unused); }
};

/// The result of a sign-in that the host ran by itself.
struct MsgPlatformLoginResponse final : LocalMsg<MsgPlatformLoginResponse, 10048> {
    uint32_t platform = 0;
    uint32_t result = 2;  ///< 0 signed in, 1 cancelled, otherwise failed.
    std::string sessionKey;
    std::array<std::string, 4> unused{};

    void fields(auto& io) { io(platform, result, sessionKey, unused); }
};

/// Not sent by the game.
struct MsgPlatformBindRequest final : LocalMsg<MsgPlatformBindRequest, 10049> {
    uint32_t platform = 0;
    int64_t playerId = 0;
    std::string text;

    void fields(auto& io) { io(platform, wire::Decimal{playerId}, text); }
};

/// The result of an account binding that the host ran by itself.
struct MsgPlatformBindResponse final : LocalMsg<MsgPlatformBindResponse, 10050> {
    uint32_t platform = 0;
    uint32_t result = 2;  ///< 0 bound.
    int64_t playerId = 0;
    std::string text;

    void fields(auto& io) { io(platform, result, wire::Decimal{playerId}, text); }
};

/// Asks the host to sign in with Game Center.
struct MsgApplePlatformLogin final : LocalMsg<MsgApplePlatformLogin, 10051> {};

/// How that sign-in ended.
struct MsgApplePlatformLoginResponse final : LocalMsg<MsgApplePlatformLoginResponse, 10052> {
    bool success = false;
    std::string playerId;  ///< Decimal digits.
    std::string token;

    void fields(auto& io) { io(success, playerId, token); }
};

/// Asks the host whether a promoted app is installed.
struct MsgGetTargetAppInfo final : LocalMsg<MsgGetTargetAppInfo, 10053> {
    std::string packageName;

    void fields(auto& io) { io(packageName); }
};

/// Whether it is.
struct MsgGetTargetAppInfoResponse final : LocalMsg<MsgGetTargetAppInfoResponse, 10054> {
    uint32_t installed = 0;  ///< 0 when it is not.

    void fields(auto& io) { io(installed); }
};

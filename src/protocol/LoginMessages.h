#pragma once

#include "protocol/BasicMsg.h"

// Logging in to the login and game servers, and keeping, resuming and ending the session.

/// The client's first message to a login server.
struct MsgClientLoginToL final : ServerMsg<MsgClientLoginToL, 1000> {
    uint64_t playerId = 0;  ///< The id on the account service.
    std::string accessToken;
    std::string unused;

    void fields(auto& io) { io(playerId, accessToken, unused); }
};

/// The login server's answer: where to go next, and what to show there.
struct MsgLoginServerValidate final : ServerMsg<MsgLoginServerValidate, 1002> {
    std::string gameServerHost;  ///< A dotted IPv4 address.
    uint32_t gameServerPort = 0;
    std::string checkText;
    uint64_t playerId = 0;
    uint64_t unused = 0;

    void fields(auto& io) { io(gameServerHost, gameServerPort, checkText, playerId, unused); }
};

/// The client's first message to the game server.
struct MsgClientLoginToG final : ServerMsg<MsgClientLoginToG, 1003> {
    uint32_t gameId = 0;
    uint64_t playerId = 0;
    std::string checkText;
    std::string unused;
    std::string displayName;
    uint8_t devicePlatform = 0;  ///< 2 on Android.
    uint32_t clientVersion = 0;  ///< major * 1000 + minor * 100 + patch.

    void fields(auto& io) { io(gameId, playerId, checkText, unused, displayName, devicePlatform, clientVersion); }
};

/// Takes the place of `MsgClientLoginToG` when the client resumes after a broken connection.
struct MsgClientReConnect final : ServerMsg<MsgClientReConnect, 1162> {
    uint64_t playerId = 0;
    std::string checkText;
    uint8_t devicePlatform = 0;
    uint32_t clientVersion = 0;
    std::string lastDigest;  ///< The MD5 of the last server frame, in lower-case hex.
    uint16_t lastMsgId = 0;
    uint32_t receivedCount = 0;  ///< Server messages delivered while logged in.

    void fields(auto& io)
    {
        io(playerId, checkText, devicePlatform, clientVersion, lastDigest, lastMsgId, receivedCount);
    }
};

/// The game server's answer to a login or a resumption.
struct MsgGameServerLoginResp final : ServerMsg<MsgGameServerLoginResp, 1001> {
    uint32_t result = 0;  ///< 0 logged in, 1 to 5 refused, 6 restart the game, 7 begin again at the login server.
    uint64_t unused = 0;

    void fields(auto& io) { io(result, unused); }
};

/// The server's version, for the log.
struct MsgServerVersion final : ServerMsg<MsgServerVersion, 1008> {
    uint32_t version = 0;
    uint16_t unused1 = 0;
    std::array<uint8_t, 6> unused2{};

    void fields(auto& io) { io(version, unused1, unused2); }
};

/// The client's keep-alive, stamped with its wall clock.
struct MsgPing final : ServerMsg<MsgPing, 1004> {
    uint32_t unused = 0;
    uint32_t sentSeconds = 0;
    uint32_t sentMicroseconds = 0;

    void fields(auto& io) { io(unused, sentSeconds, sentMicroseconds); }
};

/// Echoes a ping's stamp.
struct MsgPong final : ServerMsg<MsgPong, 1005> {
    uint32_t unused = 0;
    uint32_t sentSeconds = 0;
    uint32_t sentMicroseconds = 0;
    uint32_t serverTime = 0;  ///< Seconds since the epoch.

    void fields(auto& io) { io(unused, sentSeconds, sentMicroseconds, serverTime); }
};

/// Asks for the server's date and time, with zeros in their place, and brings them back.
struct MsgServerTime final : ServerMsg<MsgServerTime, 1161> {
    /// The topic of the support e-mail that waits for the answer.
    enum class Kind : uint32_t {
        Unasked = 0,
        PurchasingIssue = 1,
        ConnectionIssue = 2,
        OtherProblem = 3,
        Feedback = 4,
    };

    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
    Kind kind{};

    void fields(auto& io) { io(year, month, day, hour, minute, second, kind); }
};

/// The client is about to quit.
struct MsgDownline final : ServerMsg<MsgDownline, 1181> {};

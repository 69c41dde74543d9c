#pragma once

#include "game/net/IMsgHandler.h"
#include "protocol/LoginMessages.h"

#include <cstdint>
#include <optional>
#include <string>

struct IMsgMgrEvent;
class MsgBoxEvent;
struct MsgConnectionState;

/// Raised on HandlerLogin.
struct HandlerLoginEvent : IEvent {
    enum class RESULT : int32_t { NONE = 0, LOGGED_IN = 1, REFUSED = 2 };

    EVENT_ID(LOGIN_RESULT);
    EVENT_ID(CONNECTION_BREAK);
    EVENT_ID(GET_SERVER_VERSION);  ///< The server has told its date unasked.

    explicit HandlerLoginEvent(std::string_view id, RESULT outcome = RESULT::NONE, int32_t code = 0)
        : IEvent(id), result(outcome), errorCode(code)
    {}

    RESULT result;
    int32_t errorCode;  ///< The game server's, when it refused.
};

/// Turns the current account into a session with a game server, by way of a login server, and resumes the session
/// after a broken connection. It counts the server's messages, so that the server can send again what was missed.
class HandlerLogin : public IMsgHandler {
public:
    enum class LOGIN_STATE : int32_t {
        LOGIN_STATE_NONE = 0,
        LOGIN_STATE_FAILED = 1,
        LOGIN_STATE_LOGINING_TO_LOGIN_SERVER = 3,
        LOGIN_STATE_LOGINED_TO_LOGIN_SERVER = 4,
        LOGIN_STATE_LOGINING_TO_GAME_SERVER = 5,
        LOGIN_STATE_LOGINED_TO_GAME_SERVER = 6,
        LOGIN_STATE_LOGINED = 7,
        LOGIN_STATE_RELOGINING_TO_GAME_SERVER = 8,
        LOGIN_STATE_RELOGINED_TO_GAME_SERVER = 9,
    };
    using enum LOGIN_STATE;

    /// A server that says nothing for so long, not even to the pings, has hung up.
    static constexpr int32_t kPatienceSeconds = 30;

    struct ServerTime {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
    };

    static HandlerLogin& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    /// Connects to a login server. False when the connection could not even be started.
    bool startLogin(const std::string& host, uint16_t port);
    /// The same for the server list's current entry.
    bool startLogin();
    /// Treats a server that has gone silent during the start-up as one that has hung up.
    void giveUpWaiting();

    /// Whether the next failure is answered by reconnecting, without asking the player.
    void setAutoConnect(bool automatic);

    LOGIN_STATE getLoginState() const { return m_state; }
    /// Whether the game is starting again because the server asked for a fresh sign-in.
    bool isReloading() const { return m_reloading; }
    const ServerTime& getServerTimeAtLogin() const { return m_serverTime; }
    int32_t getServerTimeOfDayAtLogin() const { return m_serverTime.day; }

    void onConnectionState(const MsgConnectionState& message);
    void onLoginServerValidate(const MsgLoginServerValidate& message);
    void onGameServerLoginResp(const MsgGameServerLoginResp& message);
    void onServerVersion(const MsgServerVersion& message);
    void onServerTime(const MsgServerTime& message);

private:
    /// The last of the server's messages that were delivered while logged in.
    struct Bookmark {
        std::string digest;
        uint16_t msgId = 0;
        uint32_t count = 0;
    };

    void setLoginState(LOGIN_STATE state);
    void onConnected();
    void onLoginedToLoginServer();
    void onLoginedToGameServer();
    void onReLoginedToGameServer();
    void onRefused(int32_t code);
    void onConnectFailed();
    void onConnectionBreak();
    void onConnectionFailed();
    void askToRefresh();
    void watchTheCommonBox();
    void forgetTheRefreshQuestion();
    void onCommonBoxGone();
    void onMsgBoxConnectionFailedClosed(const MsgBoxEvent& event);
    void reconnectOrRestart(const char* restartLog);
    void connectToGameServer();
    void onMsgDispatch(const IMsgMgrEvent& event);
    void watchForSilence(bool watching);
    void onSilentSecond();

    LOGIN_STATE m_state = LOGIN_STATE_NONE;
    /// The state in which the Refresh question was asked, while it stands.
    std::optional<LOGIN_STATE> m_refreshAskedIn;
    MsgLoginServerValidate m_referral;  ///< Its check text is a secret: never log it.
    Bookmark m_bookmark;
    ServerTime m_serverTime;
    int32_t m_silenceTimerId = 0;
    int32_t m_silentSeconds = 0;
    bool m_autoConnect = false;
    bool m_reloading = false;
};

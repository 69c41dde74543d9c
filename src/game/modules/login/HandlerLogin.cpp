/*
 * Runs the sign-in as a state machine: connect to a login server, take its referral, connect to
 * the game server named there and present the referral's player id and check text. Connection
 * changes, server messages, timer ticks and message box answers arrive as callbacks, and m_state
 * decides what they mean. The referral and the bookmark outlive a broken connection, so a
 * signed-in session can be resumed without the login server. A connection that is given up ends in
 * onConnectionFailed, which resumes, restarts the game or asks the player.
 */
#include "game/modules/login/HandlerLogin.h"

#include "base/Deployment.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "game/app/Lottaroo.h"
#include "game/modules/game_setting/DialogGameSetting.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerPlatformLoginEvent.h"
#include "game/modules/login/ServerListMgr.h"
#include "game/modules/mise/HandlerDiagnosis.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/net/IMsgMgr.h"
#include "game/platform/ISystemUtil.h"
#include "game/utils/TimerDispatcher.h"
#include "protocol/LocalMessages.h"
#include "protocol/MsgConnectionState.h"

namespace {

using LOGIN_LOG_ID = HandlerMise::LOGIN_LOG_ID;

// The game server's answers to a login. Those between the first two are refusals.
constexpr uint32_t kLoggedIn = 0;
constexpr uint32_t kSignInAgain = 6;
constexpr uint32_t kBackToLoginServer = 7;

const AccountMgr::ACCOUNT_INFO_tag& currentAccount()
{
    return AccountMgr::getInstance().getCurrentAccount();
}

// Packs three version parts into one number: parts 1, 2 and 3 give 1 * 1000 + 2 * 100 + 3 = 1203.
// Numbers stay distinct and in order while the second part is below 10 and the third below 100.
uint32_t clientVersion()
{
    const auto part = [](size_t index) {
        return static_cast<uint32_t>(StringUtil::getVersionPart(ISystemUtil::getInstance().getVersionName(), index));
    };
    return part(0) * 1000 + part(1) * 100 + part(2);
}

/// Null for a kind that asks for no e-mail.
const char* supportSubject(MsgServerTime::Kind kind)
{
    using enum MsgServerTime::Kind;
    switch (kind) {
    case PurchasingIssue: return DialogGameSetting::TITLE_PURCHASING_ISSUE;
    case ConnectionIssue: return DialogGameSetting::TITLE_CONNECTION_ISSUE;
    case OtherProblem: return DialogGameSetting::TITLE_OTHER_PROBLEM;
    case Feedback: return DialogGameSetting::TITLE_GIVE_FEEDBACK;
    default: return nullptr;
    }
}

}  // namespace

HandlerLogin& HandlerLogin::getInstance()
{
    static HandlerLogin instance;
    return instance;
}

bool HandlerLogin::initialize()
{
    subscribeMessage(this, &HandlerLogin::onConnectionState);
    subscribeMessage(this, &HandlerLogin::onGameServerLoginResp);
    subscribeMessage(this, &HandlerLogin::onLoginServerValidate);
    subscribeMessage(this, &HandlerLogin::onServerVersion);
    subscribeMessage(this, &HandlerLogin::onServerTime);
    // Reports the messages as they are handed out, whatever their type. The silence counter and
    // the bookmark both live on this event.
    IMsgMgr::getInstance().registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, this, &HandlerLogin::onMsgDispatch);
    return true;
}

// Leaves m_reloading alone, because it describes the restart under way; the next login response
// rewrites it.
bool HandlerLogin::reset()
{
    m_referral.playerId = 0;
    m_bookmark = {};
    watchForSilence(false);
    forgetTheRefreshQuestion();
    return true;
}

bool HandlerLogin::startLogin(const std::string& host, uint16_t port)
{
    // NONE is what lets the next CONNECTING message be read as a login server attempt. A leftover
    // LOGINED_TO_LOGIN_SERVER would turn the same message into a game server attempt.
    m_state = LOGIN_STATE_NONE;
    watchForSilence(false);
    LogUtil::debug("startLogin host = %s, port = %d, vornid = %lld", host, port, currentAccount().vornId);
    const bool started = IMsgMgr::getInstance().connectToServer(host, port);
    if (!started)
        LogUtil::error("connect to login server %s:%d failed", host, port);
    return started;
}

bool HandlerLogin::startLogin()
{
    const ServerListMgr::SERVER_INFO_tag& server = ServerListMgr::getInstance().getCurrServerInfo();
    return startLogin(server.host, server.port);
}

// Relies on the numeric order of LOGIN_STATE. State 3 moves on to the next login server address, 4
// to 7 fail at once, and 0, 1, 8 and 9 are left as they are.
void HandlerLogin::giveUpWaiting()
{
    if (m_state == LOGIN_STATE_LOGINING_TO_LOGIN_SERVER) {
        onConnectFailed();
    } else if (m_state > LOGIN_STATE_LOGINING_TO_LOGIN_SERVER && m_state <= LOGIN_STATE_LOGINED) {
        setLoginState(LOGIN_STATE_FAILED);
        onConnectionFailed();
    }
}

void HandlerLogin::setAutoConnect(bool automatic)
{
    m_autoConnect = automatic;
    LogUtil::debug("SetAutoConnect value = %d", automatic);
}

void HandlerLogin::setLoginState(LOGIN_STATE state)
{
    m_state = state;
    LogUtil::debug("setLoginState state = %d", state);
    // Only these two states have a session whose server can fall silent, so entering another state
    // stops the watch. Entering one of them starts the count again from zero.
    watchForSilence(state == LOGIN_STATE_LOGINED || state == LOGIN_STATE_RELOGINED_TO_GAME_SERVER);

    LoadingMgr& loading = LoadingMgr::getInstance();
    // The remaining states leave the progress display untouched, so resuming a session does not
    // move it.
    if (state == LOGIN_STATE_LOGINING_TO_LOGIN_SERVER)
        loading.setLoadingPercent(LoadingMgr::LOADING_PERCENT_START_LOGIN_SERVER_LOGIN,
                                  "connecting to login server...");
    else if (state == LOGIN_STATE_LOGINED_TO_LOGIN_SERVER)
        loading.setLoadingPercent(LoadingMgr::LOADING_PERCENT_END_LOGIN_SERVER_LOGIN,
                                  "connected to login server, connecting to game server...");
    else if (state == LOGIN_STATE_LOGINING_TO_GAME_SERVER)
        loading.setLoadingPercent(LoadingMgr::LOADING_PERCENT_START_GAME_SERVER_LOGIN, "connecting to game server...");
    else if (state == LOGIN_STATE_LOGINED_TO_GAME_SERVER)
        loading.setLoadingPercent(LoadingMgr::LOADING_PERCENT_END_GAME_SERVER_LOGIN,
                                  "connected to game server, receiving role info...");
}

void HandlerLogin::onConnectionState(const MsgConnectionState& message)
{
    switch (message.getState()) {
    case CONNECTION_STATE_CONNECTING:
        // From 0 the state becomes 3, and from 4 it becomes 5. While resuming it stays 8, which
        // onConnected needs to tell a resumed session from a first login.
        if (m_state == LOGIN_STATE_NONE)
            setLoginState(LOGIN_STATE_LOGINING_TO_LOGIN_SERVER);
        else if (m_state == LOGIN_STATE_LOGINED_TO_LOGIN_SERVER)
            setLoginState(LOGIN_STATE_LOGINING_TO_GAME_SERVER);
        break;
    case CONNECTION_STATE_CONNECTED: onConnected(); break;
    case CONNECTION_STATE_CONNECT_FAILED: onConnectFailed(); break;
    case CONNECTION_STATE_CONNECTION_BREAK: onConnectionBreak(); break;
    default: break;
    }
}

// The message does not say which server has answered, so the state set while connecting decides
// which greeting is sent.
void HandlerLogin::onConnected()
{
    if (m_state == LOGIN_STATE_LOGINING_TO_GAME_SERVER)
        onLoginedToGameServer();
    else if (m_state == LOGIN_STATE_RELOGINING_TO_GAME_SERVER)
        onReLoginedToGameServer();
    else
        onLoginedToLoginServer();
}

void HandlerLogin::onLoginedToLoginServer()
{
    // Has to be set before the credentials go out, because onLoginServerValidate drops a referral
    // that arrives in another state.
    setLoginState(LOGIN_STATE_LOGINED_TO_LOGIN_SERVER);
    HandlerMise::getInstance().platformLog(LOGIN_LOG_ID::LOGIN_SERVER_CONNECTED);
    sendMessage(MsgClientLoginToL::of(currentAccount().vornId, currentAccount().token, ""));
}

void HandlerLogin::onLoginServerValidate(const MsgLoginServerValidate& message)
{
    // Only the login server that was just asked may send the game to a game server.
    if (m_state != LOGIN_STATE_LOGINED_TO_LOGIN_SERVER) {
        LogUtil::debug("a game server that nobody asked for, state = %d", m_state);
        return;
    }
    // Kept whole: the address serves a later resume, and the player id and check text are sent
    // again then.
    m_referral = message;
    connectToGameServer();
}

void HandlerLogin::connectToGameServer()
{
    if (!IMsgMgr::getInstance().connectToServer(m_referral.gameServerHost,
                                                static_cast<uint16_t>(m_referral.gameServerPort))) {
        // Leaves RELOGINING as well, so that the next answer to the Refresh question restarts the
        // game instead of trying the same server again.
        setLoginState(LOGIN_STATE_FAILED);
        onConnectionFailed();
    }
}

void HandlerLogin::onLoginedToGameServer()
{
    setLoginState(LOGIN_STATE_LOGINED_TO_GAME_SERVER);
    HandlerMise::getInstance().platformLog(LOGIN_LOG_ID::GAME_SERVER_CONNECTED);
    ISystemUtil& system = ISystemUtil::getInstance();
    // Being connected is not yet being logged in. The state becomes LOGINED only when
    // onGameServerLoginResp gets a good result.
    sendMessage(MsgClientLoginToG::of(StringUtil::str2int64(deployment().GAME_ID), m_referral.playerId,
                                      m_referral.checkText, "", currentAccount().getDisplayName(),
                                      system.getDevicePlatform(), clientVersion()));
    system.sendLocalMessage(MsgConnectTapjoy::of(m_referral.playerId));
}

void HandlerLogin::onReLoginedToGameServer()
{
    setLoginState(LOGIN_STATE_RELOGINED_TO_GAME_SERVER);
    HandlerMise::getInstance().platformLog(LOGIN_LOG_ID::RECONNECTED);
    ISystemUtil& system = ISystemUtil::getInstance();
    // The bookmark names the last message delivered and how many there were, which tells the
    // server where to continue. Messages that arrive in this state are not counted until the login
    // response brings back LOGINED.
    sendMessage(MsgClientReConnect::of(m_referral.playerId, m_referral.checkText, system.getDevicePlatform(),
                                       clientVersion(), m_bookmark.digest, m_bookmark.msgId, m_bookmark.count));
    system.sendLocalMessage(MsgConnectTapjoy::of(m_referral.playerId));
}

void HandlerLogin::onGameServerLoginResp(const MsgGameServerLoginResp& message)
{
    // Set before the restart is triggered below, and cleared again by the first response that does
    // not ask for a new sign-in.
    m_reloading = message.result == kSignInAgain;
    if (message.result == kLoggedIn) {
        dispatchEvent(HandlerLoginEvent(HandlerLoginEvent::LOGIN_RESULT, HandlerLoginEvent::RESULT::LOGGED_IN));
        setLoginState(LOGIN_STATE_LOGINED);
        // The silence watch depends on this: without answers to pings, a server with nothing to
        // tell would seem to have hung up after kPatienceSeconds.
        HandlerDiagnosis::getInstance().startPing();
    } else if (message.result < kSignInAgain) {
        // Takes results 1 to 5, as 0 was handled above. A result above 7 matches no branch and
        // changes nothing but m_reloading.
        onRefused(static_cast<int32_t>(message.result));
    } else if (message.result == kSignInAgain) {
        Lottaroo::restartGame(currentAccount().platform, LoginFlag::CLEAR_ACCOUNT);
    } else if (message.result == kBackToLoginServer && !startLogin()) {
        // The failed start has left the state at NONE, so this goes on to the remaining login
        // server addresses.
        onConnectFailed();
    }
}

void HandlerLogin::onRefused(int32_t code)
{
    LogUtil::debug("disconnect, onGameServerLoginResp failed");
    IMsgMgr::getInstance().disconnect();
    // Only a first sign-in has a start-up step waiting that could offer a retry. A refusal while resuming, or one
    // that comes unasked while signed in, would otherwise leave the game off line with nothing on the screen.
    const bool nobodyWaits = m_state == LOGIN_STATE_RELOGINED_TO_GAME_SERVER || m_state == LOGIN_STATE_LOGINED;
    // Overwrites the state that nobodyWaits was read from, so the two cannot change places. FAILED
    // also makes a later Refresh restart the game, not resume the refused session.
    setLoginState(LOGIN_STATE_FAILED);
    if (nobodyWaits)
        onConnectionFailed();
    else
        dispatchEvent(HandlerLoginEvent(HandlerLoginEvent::LOGIN_RESULT, HandlerLoginEvent::RESULT::REFUSED, code));
}

// What a failed connection leads to depends on its target. A first game server login fails
// outright, a resume turns into a restart, and a login server is replaced by the next address in
// the list.
void HandlerLogin::onConnectFailed()
{
    if (m_state == LOGIN_STATE_LOGINING_TO_GAME_SERVER) {
        LogUtil::debug("disconnect, eLoginState == LOGIN_STATE_LOGINING_TO_GAME_SERVER");
        setLoginState(LOGIN_STATE_FAILED);
    } else if (m_state == LOGIN_STATE_RELOGINING_TO_GAME_SERVER) {
        LogUtil::debug("disconnect, eLoginState == LOGIN_STATE_RELOGINING_TO_GAME_SERVER");
        // Together with NONE this makes onConnectionFailed restart the game at once, without a
        // question.
        m_autoConnect = true;
        setLoginState(LOGIN_STATE_NONE);
    } else {
        // An address whose connection cannot even be started is skipped here. One that starts ends
        // the loop, and if it fails later, its message comes back to this method and the search
        // goes on from there. With three addresses and a second that cannot start, a failure of
        // the first leads straight to the third.
        while (ServerListMgr::getInstance().nextLoginServerAddrIndex()) {
            // Serves the progress display only, since startLogin puts the state back to NONE.
            setLoginState(LOGIN_STATE_LOGINING_TO_LOGIN_SERVER);
            if (startLogin())
                return;
        }
        LogUtil::debug("disconnect, empty login sever addr");
        setLoginState(LOGIN_STATE_FAILED);
    }
    onConnectionFailed();
}

// Reached from the network's own message and from onSilentSecond, when the connection may still
// look open.
void HandlerLogin::onConnectionBreak()
{
    if (m_state == LOGIN_STATE_RELOGINED_TO_GAME_SERVER)
        m_autoConnect = true;  // The server cannot resume the session: start afresh without asking.
    // Only a session that was fully logged in can be resumed. A break at an earlier stage falls
    // back to NONE, from which Refresh restarts the game.
    setLoginState(m_state == LOGIN_STATE_LOGINED ? LOGIN_STATE_RELOGINING_TO_GAME_SERVER : LOGIN_STATE_NONE);
    dispatchEvent(HandlerLoginEvent(HandlerLoginEvent::CONNECTION_BREAK));
    LogUtil::debug("disconnect, pMsg->getState() = CONNECTION_STATE_CONNECTION_BREAK");
    onConnectionFailed();
}

void HandlerLogin::onConnectionFailed()
{
    IMsgMgr& messages = IMsgMgr::getInstance();
    // Needed for a server that merely fell silent, whose connection has not been closed yet.
    messages.disconnect();
    HandlerDiagnosis::getInstance().stopPing();
    LogUtil::debug("Can not access the internet\nError No:%d\nClick [ Refresh ] button to reconnect",
                   messages.getLastErrorNo());
    LogUtil::debug("AutoConnect = %d, state = %d", m_autoConnect, m_state);
    // Reading the flag uses it up, so it covers one failure. If a break is answered by an
    // automatic resume that cannot be started, the second call finds false and asks the player
    // instead of looping.
    if (std::exchange(m_autoConnect, false))
        return reconnectOrRestart("HandlerLogin::onConnectionFailed  restartGame");
    askToRefresh();
}

void HandlerLogin::askToRefresh()
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation("Lottaroo has been updated. Refresh now to keep playing!"),
                locateGetTranslation("Game Updated"), MsgBoxCommon::kOk | MsgBoxCommon::kClose, MsgBoxCommon::STR_YES,
                locateGetTranslation("Refresh"));
    box.show(this, &HandlerLogin::onMsgBoxConnectionFailedClosed);
    // Remembered so that a question pushed aside by another box returns only if the state is still
    // the same.
    m_refreshAskedIn = m_state;
    watchTheCommonBox();
}

void HandlerLogin::watchTheCommonBox()
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    // Drops an earlier registration first, so that repeated calls leave a single one.
    box.unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this);
    box.registerEvent(DialogEvent::EVENT_OPEN_CLOSE, this, &HandlerLogin::onCommonBoxGone);
}

void HandlerLogin::forgetTheRefreshQuestion()
{
    m_refreshAskedIn.reset();
    // Checked first, so that dropping a question does not bring a box into being.
    if (MsgBoxCommon::hasInstance())
        MsgBoxCommon::getInstance().unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this);
}

// The common box serves every feature, and the last to use it takes it: a purchase that is told while the question
// stands would otherwise leave the game off line with nothing on the screen. The question comes back once the box has
// gone, unless the game has moved on meanwhile.
void HandlerLogin::onCommonBoxGone()
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    if (box.isHeardBy(this))
        return forgetTheRefreshQuestion();  // Answered, and the answer follows.
    box.unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this);
    // Runs once, from the timer, and not inside the box's own closing event, so that whoever takes
    // the box next has had the chance to do so.
    TimerDispatcher::getInstance().scheduleTimerFunction(
        this,
        [this] {
            // An empty optional equals no state, so a question that was forgotten in the meantime
            // ends here too.
            if (m_refreshAskedIn != m_state)
                return forgetTheRefreshQuestion();
            if (MsgBoxCommon::getInstance().isShow())
                return watchTheCommonBox();  // Taken again meanwhile: wait for that use too.
            askToRefresh();
        },
        0, 1);
}

void HandlerLogin::onMsgBoxConnectionFailedClosed(const MsgBoxEvent& event)
{
    // Has to come first: resuming can fail at once and ask anew, and that new question must not be
    // forgotten.
    forgetTheRefreshQuestion();
    if (event.getButtonType() == MsgBoxEvent::BUTTON::OK)
        reconnectOrRestart(" HandlerLogin::onMsgBoxConnectionFailedClosed  restartGame");
    else
        Lottaroo::endGame();
}

// In RELOGINING the stored referral is used again and the session goes on. Any other state has
// nothing to resume, so the whole game starts over.
void HandlerLogin::reconnectOrRestart(const char* restartLog)
{
    if (m_state == LOGIN_STATE_RELOGINING_TO_GAME_SERVER)
        return connectToGameServer();
    LogUtil::debug(restartLog);
    Lottaroo::restartGame();
}

void HandlerLogin::onMsgDispatch(const IMsgMgrEvent& event)
{
    // A message of the game's own making is no sign of life from the server, and counting it would
    // put the bookmark out of step.
    if (event.info.source != IMsgMgr::MSG_SOURCE_SERVER)
        return;
    m_silentSeconds = 0;
    // After 41 counted messages the next one makes the count 42 and replaces the digest and id.
    // The count runs on through a resume and returns to zero only in reset.
    if (m_state == LOGIN_STATE_LOGINED)
        m_bookmark = {event.info.digest, event.info.msgId, m_bookmark.count + 1};
}

void HandlerLogin::watchForSilence(bool watching)
{
    TimerDispatcher& timers = TimerDispatcher::getInstance();
    // Cancels the running timer before a new one may start, so there is at most one. An id of 0
    // stands for none.
    timers.unScheduleTimerFunction(std::exchange(m_silenceTimerId, 0));
    m_silentSeconds = 0;
    if (watching)
        m_silenceTimerId =
            timers.scheduleTimerFunction(this, &HandlerLogin::onSilentSecond, 1, TimerDispatcher::kForever);
}

/// Counts ticks rather than reading the clock: the time that the game spent suspended is not the server's fault.
void HandlerLogin::onSilentSecond()
{
    // A server message sets the count back, so the break comes on the 30th silent tick in a row.
    // The state change in onConnectionBreak then stops this timer, and one silence is reported
    // once.
    if (++m_silentSeconds >= kPatienceSeconds)
        onConnectionBreak();
}

void HandlerLogin::onServerVersion(const MsgServerVersion& message)
{
    LogUtil::debug("server version %d", message.version);
}

void HandlerLogin::onServerTime(const MsgServerTime& message)
{
    // Stored for each kind, so a support request also replaces what getServerTimeAtLogin returns.
    m_serverTime = {message.year, message.month, message.day, message.hour, message.minute, message.second};
    if (message.kind == MsgServerTime::Kind::Unasked) {
        dispatchEvent(HandlerLoginEvent(HandlerLoginEvent::GET_SERVER_VERSION));
    } else if (const char* subject = supportSubject(message.kind)) {
        ISystemUtil::getInstance().sendLocalMessage(
            MsgSendEmail::of("mailto:" + deployment().SERVICE_EMAIL_URL, subject, "", message.year, message.month,
                             message.day, message.hour, message.minute, message.second));
    }
}

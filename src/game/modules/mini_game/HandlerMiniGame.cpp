/*
 * Runs the session of a bonus game as a state machine between the server and the game's listeners.
 * A request moves the state to a waiting one and sends its message; the answer's handler drops a
 * message that the state does not expect, stores the rest in m_session and then raises an event,
 * so that listeners read fresh values. An answered step leads back to the entered state, and a
 * confirmed leave to idle. Bingo counts live apart from the session, as the server's copy and the
 * copy that the room shows.
 */
#include "game/modules/mini_game/HandlerMiniGame.h"

#include "base/Assert.h"
#include "base/LogUtil.h"
#include "base/Saturating.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/SlotGrid.h"

#include <algorithm>

namespace {

using enum MiniGameType;
using LogStep = HandlerMiniGame::LogStep;

constexpr uint8_t kResultEntered = 1;

// Places among a respin's values, and among its results.
constexpr size_t kRemainingSpins = 0;
constexpr size_t kAddedRate = 1;
constexpr size_t kFinalRate = 2;  ///< 0 before the last respin.

int32_t errorCodeOf(LogStep step)
{
    switch (step) {
    case LogStep::RequestNotSent:
    case LogStep::DownloadFailed: return 1;
    case LogStep::Refused: return 2;
    default: return 0;
    }
}

template <class Number>
int32_t elementOrZero(const std::vector<Number>& list, int32_t index)
{
    // std::ssize is signed, so a negative index compares correctly, and an empty list gives 0 for
    // every index.
    return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

}  // namespace

HandlerMiniGame& HandlerMiniGame::getInstance()
{
    static HandlerMiniGame instance;
    return instance;
}

bool HandlerMiniGame::initialize()
{
    subscribeMessage(this, &HandlerMiniGame::onMiniGameEnterResponse);
    subscribeMessage(this, &HandlerMiniGame::onMiniGameStageResponse);
    subscribeMessage(this, &HandlerMiniGame::onMiniGameLeaveResponse);
    subscribeMessage(this, &HandlerMiniGame::onMiniGameTimesResponse);
    // Without this, isEntering would stay true after an answer was lost with the connection. The
    // session's state is not touched, so isInMiniGame gives the same as before.
    HandlerLogin::getInstance().registerEvent(HandlerLoginEvent::CONNECTION_BREAK, this,
                                              [this] { m_entering = false; });
    return true;
}

bool HandlerMiniGame::reset()
{
    m_session = {};
    m_entering = false;
    // Keeps the server's key but puts bingoCount back to 0 and neededCount to its default of 6.
    // With the flag below cleared, the next count from the server reaches the client's copy even
    // if its key is unchanged.
    m_bingoTimes = {.times = m_bingoTimes.times};
    m_bingoTimesReceived = false;
    clearAllLuaEvents();
    return true;
}

int32_t HandlerMiniGame::getCurrRequestEnterThemeId()
{
    const HandlerRoom& room = HandlerRoom::getInstance();
    return room.isInBingoRoom() ? room.getCurrRoomId() : HandlerTheme::getInstance().getCurrThemeId();
}

int32_t HandlerMiniGame::getMaxLines()
{
    return HandlerTheme::getInstance().getMaxLines();
}

void HandlerMiniGame::serverLog(LogStep step, int32_t miniGameId) const
{
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::MiniGame, static_cast<uint32_t>(step), errorCodeOf(step),
                                         m_session.themeId, miniGameId);
}

bool HandlerMiniGame::requestEnterMiniGame()
{
    if (!GAME_ASSERT(m_session.m_eState == State::MGS_IDLE))
        return false;
    m_session.m_eState = State::MGS_REQUESTING_ENTER;
    // Fixed here for the session: later steps, the leave request and the log use this id, even if
    // the player's room or theme changes meanwhile.
    m_session.themeId = getCurrRequestEnterThemeId();
    m_session.wildPositions.clear();
    const bool sent = sendMessage(MsgMiniGameEnterReq::of(m_session.themeId));
    m_entering = sent;
    serverLog(sent ? LogStep::RequestSent : LogStep::RequestNotSent,
              HandlerLobby::getInstance().getMiniGameId(m_session.themeId));
    return true;
}

void HandlerMiniGame::onMiniGameEnterResponse(const MsgMiniGameEnterAck& message)
{
    m_entering = false;
    if (m_session.m_eState != State::MGS_REQUESTING_ENTER)
        return LogUtil::debug("state error, m_eState must be MGS_REQUESTING_ENTER");
    m_session.m_eState = State::MGS_ENTERED;
    m_session.result = message.result;
    m_session.bet = message.bet;
    const bool entered = message.result == kResultEntered;
    if (entered)
        m_session.stage = 1;
    serverLog(entered ? LogStep::Entered : LogStep::Refused,
              HandlerLobby::getInstance().getMiniGameId(m_session.themeId));
    raise(HandlerMiniGameEvent::ENTER_MINI_GAME_RESPONSE);

    // Must be set before the switch: requestMiniGameStage asserts on it, and sendStep puts it into
    // the message.
    m_session.m_eGametype = message.gameType;
    switch (message.gameType) {
    case MODEL_OPENCARD:
    case MODEL_FIND_PAIR:
    case MODEL_RESPIN: raise(HandlerMiniGameEvent::TIME_TO_ENTER_MINI_GAME); break;
    // A buffer game needs its result before the scene can begin, so the first step is sent at
    // once. TIME_TO_ENTER_MINI_GAME waits for takeBuffer, and m_entering is raised again to cover
    // this second round trip.
    case MODEL_BUFFER:
        requestMiniGameStage();
        m_dispatchOnBuffer = true;
        m_entering = true;
        break;
    default: raise(HandlerMiniGameEvent::LEAVE_MINI_GAME_RESPONSE);
    }
}

bool HandlerMiniGame::requestMiniGameStage()
{
    if (!GAME_ASSERT(m_session.m_eGametype == MODEL_OPENCARD || m_session.m_eGametype == MODEL_BUFFER) ||
        !GAME_ASSERT(m_session.m_eState == State::MGS_ENTERED))
        return false;
    sendStep(State::MGS_REQUESTING_STAGE, m_session.stage);
    return true;
}

bool HandlerMiniGame::requestMiniGameFindPair(int32_t index)
{
    sendStep(State::MGS_REQUESTING_STAGE, index);
    return true;
}

bool HandlerMiniGame::requestMiniGameRespinSpin()
{
    m_session.m_eGametype = MODEL_RESPIN;
    if (!GAME_ASSERT(m_session.m_eState == State::MGS_ENTERED))
        return false;
    sendStep(State::MGS_REQUESTING_RESPIN, m_session.stage);
    return true;
}

// The step is the stage for open-card, buffer and respin games, and the given index for find-pair.
// The state changes first, so that the answer finds a state that expects it.
void HandlerMiniGame::sendStep(State waiting, int32_t step)
{
    m_session.m_eState = waiting;
    sendMessage(MsgMiniGamePlayReq::of(m_session.m_eGametype, m_session.themeId, step));
}

bool HandlerMiniGame::expectsPlayAnswer() const
{
    // The clock of a find-pair game runs out unasked. If that crosses the leave request it must not undo it.
    return m_session.m_eState == State::MGS_REQUESTING_STAGE || m_session.m_eState == State::MGS_REQUESTING_RESPIN ||
           (m_session.m_eState == State::MGS_ENTERED && m_session.m_eGametype == MODEL_FIND_PAIR);
}

void HandlerMiniGame::onMiniGameStageResponse(const MsgMiniGamePlayAck& message)
{
    if (!expectsPlayAnswer())
        return LogUtil::debug("state error, m_eState must be MGS_REQUESTING_STAGE");
    // Back to entered before the answer is taken, because listeners of the events raised below may
    // ask for the next step at once, and requestMiniGameStage and requestMiniGameRespinSpin assert
    // this state.
    m_session.m_eState = State::MGS_ENTERED;
    switch (message.gameType) {
    case MODEL_OPENCARD: return takeOpenCard(message.openCard);
    case MODEL_BUFFER: return takeBuffer(message.buffer);
    case MODEL_FIND_PAIR: return takeFindPair(message.findPair);
    case MODEL_RESPIN: return takeRespin(message.respin);
    }
}

void HandlerMiniGame::takeOpenCard(const MsgMiniGamePlayAck::OpenCard& answer)
{
    if (m_session.m_eGametype != MODEL_OPENCARD)
        return LogUtil::debug("game type error, m_eGametype must be MODEL_OPENCARD");
    m_session.result = answer.result;
    m_session.stage = answer.nextStage;
    m_session.totalRate = answer.totalRate;
    m_session.rates = answer.rates;
    raise(HandlerMiniGameEvent::MINI_GAME_STAGE_RESPONSE);
}

void HandlerMiniGame::takeBuffer(const MsgMiniGamePlayAck::Buffer& answer)
{
    m_session.result = answer.result;
    // Integer division drops the remainder: a win of 1700 on a bet of 500 gives rate 3. A bet of 0
    // gives 0 instead of dividing.
    m_session.totalRate = m_session.bet != 0 ? static_cast<int32_t>(answer.totalWin / m_session.bet) : 0;
    m_resultBuffer = ByteArray(answer.data);
    LogUtil::debug("onMiniGameStageResponse mode = %d bufferSize = %d bDispatch = %d", static_cast<int>(MODEL_BUFFER),
                   answer.data.size(), static_cast<int>(m_dispatchOnBuffer));
    m_entering = false;
    // The flag is taken only when data came, since && stops at an empty answer; the scene then
    // still waits for a later one. Once it is taken, further results raise just the stage event.
    if (!answer.data.empty() && std::exchange(m_dispatchOnBuffer, false))
        raise(HandlerMiniGameEvent::TIME_TO_ENTER_MINI_GAME);
    raise(HandlerMiniGameEvent::MINI_GAME_STAGE_RESPONSE);
}

void HandlerMiniGame::takeFindPair(const MsgMiniGamePlayAck::FindPair& answer)
{
    if (m_session.m_eGametype != MODEL_FIND_PAIR)
        return LogUtil::debug("game type error, m_eGametype must be MODEL_FIND_PAIR");
    m_session.result = answer.result;
    m_session.findPair = answer;
    raise(HandlerMiniGameEvent::MINI_GAME_FIND_PAIR_RESPONSE);
}

void HandlerMiniGame::takeRespin(const MsgMiniGamePlayAck::Respin& answer)
{
    m_session.wildPosition = answer.wildPosition;
    m_session.remainingSpins = answer.values[kRemainingSpins];
    m_session.addedRate = answer.values[kAddedRate];
    m_session.icons = answer.icons;
    m_respinResults.assign(answer.results.begin(), answer.results.end());
    m_session.totalRate = answer.results[kFinalRate];
    // The rate is 0 until the last respin, so the win is put on display at the end of the game.
    // The product is held at the type's limit instead of overflowing.
    if (m_session.totalRate != 0)
        HandlerRole::getInstance().setAddCoinsForDisplay(saturating::multiply(m_session.bet, m_session.totalRate),
                                                         true);

    std::vector<int32_t>& wilds = m_session.wildPositions;
    // obtainWild reads the wildPosition stored above. The won cell goes in first, so the loop does
    // not add it again: with an empty list, a win at 7 and wild icons at 7 and 12 leave 7, 12.
    if (obtainWild())
        wilds.push_back(answer.wildPosition);
    for (int32_t cell = 0; cell < std::ssize(answer.icons); ++cell) {
        if (answer.icons[cell] == GameDefine::ICON_ID_WILD && std::ranges::count(wilds, cell) == 0)
            wilds.push_back(cell);
    }
    raise(HandlerMiniGameEvent::MINI_GAME_RESPIN_SPIN_RESPONSE);
}

bool HandlerMiniGame::requestLeaveMiniGame()
{
    if (m_session.m_eState != State::MGS_ENTERED) {
        LogUtil::debug("state error, m_eState must be MGS_ENTERED for leaving");
        return false;
    }
    m_session.m_eState = State::MGS_REQUESTING_LEAVE;
    m_entering = false;  // A buffer game's result that comes now is dropped.
    HandlerRole::getInstance().setAddCoinsForDisplay(0, true);
    sendMessage(MsgMiniGameLeaveReq::of(m_session.themeId));
    return true;
}

// Treats an unanswered step as done so that the leave request is accepted; its late answer is then
// dropped by onMiniGameStageResponse. While the entry or an earlier leave is unanswered, or with
// no game, the state stays and nothing is sent.
void HandlerMiniGame::abandonMiniGame()
{
    if (expectsPlayAnswer())
        m_session.m_eState = State::MGS_ENTERED;
    requestLeaveMiniGame();
}

void HandlerMiniGame::onMiniGameLeaveResponse(const MsgMiniGameLeaveAck& message)
{
    if (m_session.m_eState != State::MGS_REQUESTING_LEAVE)
        return LogUtil::debug("state error, m_eState must be MGS_REQUESTING_LEAVE");
    // Idle before the event, so that listeners find isInMiniGame false.
    m_session.m_eState = State::MGS_IDLE;
    HandlerTheme::getInstance().updateBonusGameCount(message.bonusGamesLeft);
    raise(HandlerMiniGameEvent::LEAVE_MINI_GAME_RESPONSE);
    synchronizeClientBingoTimesInfo();
}

int32_t HandlerMiniGame::getRateInfo(int32_t index) const
{
    return elementOrZero(m_session.rates, index);
}

int32_t HandlerMiniGame::getIconId(int32_t row, int32_t column) const
{
    // Row 1, column 2 is cell 7. The bounds check comes first because a column past the edge would
    // otherwise name a cell of the next row.
    return SlotGrid::contains(row, column) ? elementOrZero(m_session.icons, SlotGrid::indexOf(row, column)) : 0;
}

bool HandlerMiniGame::hasWildIconAtPos(int32_t row, int32_t column) const
{
    return SlotGrid::contains(row, column) &&
           std::ranges::count(m_session.wildPositions, SlotGrid::indexOf(row, column)) > 0;
}

int32_t HandlerMiniGame::getRespinResult(int32_t index) const
{
    return GAME_ASSERT(index >= 0 && index < std::ssize(m_respinResults)) ? m_respinResults[index] : 0;
}

void HandlerMiniGame::synchronizeClientBingoTimesInfo()
{
    m_clientBingoTimes = m_bingoTimes;
    raise(HandlerMiniGameEvent::MINI_GAME_CLIENT_BINGO_UPDATE);
}

void HandlerMiniGame::setDefualtNeedBallNum(int32_t count)
{
    // Changes the server's copy alone; the client's copy keeps the old number until the next
    // synchronization.
    m_bingoTimes.neededCount = count;
    raise(HandlerMiniGameEvent::MINI_GAME_BINGO_TIMES);
}

void HandlerMiniGame::onMiniGameTimesResponse(const MsgMiniGameBingoTimes& message)
{
    // The exchange is the left operand, so the flag is set whatever the key. A first message or a
    // new key is shown at once. With key 4 and both copies at 2, a message of key 4 and count 3
    // leaves the room at 2 until synchronizeClientBingoTimesInfo runs. The comparison must precede
    // the assignment, which overwrites the old key.
    const bool newCount = !std::exchange(m_bingoTimesReceived, true) || message.times != m_bingoTimes.times;
    m_bingoTimes = {message.times, message.bingoCount, message.neededCount};
    if (newCount)
        synchronizeClientBingoTimesInfo();
    raise(HandlerMiniGameEvent::MINI_GAME_BINGO_TIMES);
}

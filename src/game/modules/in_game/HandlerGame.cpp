/*
 * Holds the client's state of a round and turns server messages into events for the rest of the
 * game. A handler stores what a message brings before it raises the event, so listeners can read
 * the new state. A round begins in startRound, which clears the last one, and ends in
 * onMsgGameOver, which fills in the results. During the tutorial the guide answers several
 * requests in place of the server. Claims, placed treasures and puzzle letters are also kept as
 * events, so that they can be raised again in the same order.
 */
#include "game/modules/in_game/HandlerGame.h"

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/modules/in_game/easter/HandlerEaster.h"
#include "game/modules/in_game/pve/HandlerPve.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "game/utils/GameDefine.h"

namespace {

using LOG = MsgLog::EVENT_TYPE;

constexpr size_t kTalkCacheLines = 20;
constexpr uint8_t kBingoByBoost = 2;
constexpr int32_t kNewbieBingos = 15;
// Listed row by row with one number for each column, so the top row is 10, 24, 36, 60, 65. The 0
// is the centre cell.
constexpr HandlerGame::CardNumbers kNewbieCard{10, 24, 36, 60, 65, 11, 19, 42, 59, 67, 7,  30, 0,
                                               53, 71, 5,  28, 39, 58, 66, 2,  29, 40, 48, 73};

void logStep(LOG type, uint32_t step, int32_t detail = 0, int32_t position = 0)
{
    HandlerMise::getInstance().serverLog(type, step, detail, HandlerRoom::getInstance().getCurrRoomId(), position);
}

HandlerGame::BALL_INFO_tag describeBall(const MsgShowNumber::_ST_NUM_INFO& drawn)
{
    HandlerGame::BALL_INFO_tag ball{drawn.number, GameDefine::getColumnOfNumber(drawn.number), drawn.kind};
    // A 3 x 3 card's third column holds the numbers of G.
    if (HandlerRoom::getInstance().getRoomType() == RoomType::NineGrid && ball.column == 3)
        ball.column = 2;
    // Catches a 7 in either digit, as in 7, 27 or 72. Only plain balls are changed, so a special
    // kind sent by the server is kept.
    if (ball.type == HandlerGame::kBallPlain && (ball.number % 10 == 7 || ball.number / 10 == 7))
        ball.type = HandlerGame::kBallWithSeven;
    return ball;
}

}  // namespace

HandlerGame& HandlerGame::getInstance()
{
    static HandlerGame instance;
    return instance;
}

bool HandlerGame::initialize()
{
    subscribeMessage(this, &HandlerGame::onMsgGameStart);
    subscribeMessage(this, &HandlerGame::onMsgGameOver);
    subscribeMessage(this, &HandlerGame::onMsgCardInfo);
    subscribeMessage(this, &HandlerGame::onMsgShowNumber);
    subscribeMessage(this, &HandlerGame::onMsgMarkNumberReturn);
    subscribeMessage(this, &HandlerGame::onMsgBingoReturn);
    subscribeMessage(this, &HandlerGame::onMsgTalk);
    subscribeMessage(this, &HandlerGame::onMsgBingoOtherPlayer);
    subscribeMessage(this, &HandlerGame::onMsgCardRewardAck);
    subscribeMessage(this, &HandlerGame::onMsgTreasureEvent);
    subscribeMessage(this, &HandlerGame::onMsgBoxRewardAck);
    subscribeMessage(this, &HandlerGame::onMsgBingoReward);
    subscribeMessage(this, &HandlerGame::onMsgPuzzleCardInfo);
    subscribeMessage(this, &HandlerGame::onMsgPuzzleMarkNumberAct);

    HandlerRoom& room = HandlerRoom::getInstance();
    room.registerEvent(HandlerRoomEvent::EVENT_ENTER_ROOM, this, &HandlerGame::initGameData);
    room.registerEvent(HandlerRoomEvent::EVENT_LEAVE_ROOM, this, &HandlerGame::onLeaveRoom);
    HandlerLogin::getInstance().registerEvent(HandlerLoginEvent::CONNECTION_BREAK, this,
                                              &HandlerGame::onConnectionBreak);
    HandlerGame1v1::getInstance().registerEvent(HandlerGame1v1Event::MATCH_START, this, &HandlerGame::on1v1MatchStart);
    return true;
}

bool HandlerGame::reset()
{
    m_state = RoundState::IDLE;
    m_cards.clear();
    m_marked.clear();
    m_result = {};
    resetGameData(false);
    resetSummaryData();
    m_boxCount = 0;
    m_boxCost = 0;
    m_connectionBroken = false;
    m_talkCache.clear();
    return true;
}

void HandlerGame::resetGameData(bool keepBalls)
{
    m_play = {};
    // Leaves no card in play, which is why stageStart has to come after this in startRound.
    setBingoState(STATE_GAME::NONE);
    HandlerProp::getInstance().resetGameData();
    // stageOver keeps the balls, so they can still be read after the round. A new round, a reset
    // and leaving the room midway drop them.
    if (!keepBalls)
        m_balls.clear();
}

void HandlerGame::initGameData()
{
    // One state for each card the room allows, limited to 0 to 255: an option of 300 gives 255
    // states, a negative one none. For an unknown room the states stay as they are.
    if (const auto* room = HandlerLobby::getInstance().findRoomInfo(HandlerRoom::getInstance().getCurrRoomId()))
        m_cardStates.assign(static_cast<size_t>(std::clamp<int32_t>(room->maxCardOptions, 0, UINT8_MAX)), {});
}

// The round's start and end

void HandlerGame::requestEnterGame()
{
    // The tutorial starts its countdown locally and sends no request.
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return HandlerRoom::getInstance().countdownByNewbie();
    sendMessage(MsgEnterGameReq{});
}

void HandlerGame::onMsgCardInfo(const MsgCardInfo& message)
{
    m_cards.clear();
    // The kept events name cells on the old cards, so they go with them. startRound leaves them
    // alone, which preserves events that arrive between the cards and the start.
    m_roundEvents.clear();
    for (const auto& card : message.cards)
        m_cards.push_back(card.numbers);
    raise(HandlerGameEvent::EVNET_INIT_CARD_INFO);
}

void HandlerGame::onMsgGameStart(const MsgGameStart& message)
{
    LogUtil::debug("HandlerGame::onMsgGameStart");
    // EVENT_GAME_START goes out inside this call, before the guide is told, the reward data is
    // reset and the bet is requested.
    startRound(message.bingosLeft);
    HandlerNewbie::getInstance().onGameStart();
    HandlerRole::getInstance().resetRewardData();
    HandlerRoom::getInstance().requestBet();
}

void HandlerGame::on1v1MatchStart()
{
    // A match has no count of bingos left to pass on, and it skips the guide, the reward reset and
    // the bet of a normal start.
    startRound(0);
}

void HandlerGame::startRound(int32_t bingosLeft)
{
    resetGameData(false);
    resetSummaryData();
    m_marked.clear();
    m_result = {};
    // Has to come after resetGameData, which clears the card states, and before the event, so that
    // listeners find the round running.
    stageStart();

    HandlerGameEvent event(HandlerGameEvent::EVENT_GAME_START);
    event.bingosLeft = bingosLeft;
    dispatchEvent(event);
}

void HandlerGame::onMsgGameOver(const MsgGameOver& message)
{
    // Closes the round first; the results written below are not touched by it.
    stageOver();
    m_result.bingoCount = message.bingoCount;
    m_result.picks = message.cardRewardPicks;
    // Starts equal to the picks granted and then follows the count in each successful pick's
    // answer.
    m_result.picksLeft = message.cardRewardPicks;
    m_result.ranks = message.bingoRanks;
    // In ascending order, so the best rank comes first.
    std::ranges::sort(m_result.ranks);
    m_summary = {message.coinsWon, message.cashWon, message.boostsWon};
    m_boxCount = message.boxRewardCount;
    m_boxCost = message.boxCost;
    HandlerEaster::getInstance().setEasterEggCount(message.easterEggs);
    LogUtil::debug("HandlerGame::onMsgGameOver BingoCount = %d, nGetCashs = %d, nGetCoins = %lld", message.bingoCount,
                   m_summary.cash, m_summary.coins);
    // Raised last, when the results, the summary and the box data are all in place.
    raise(HandlerGameEvent::EVENT_GAME_OVER);
}

void HandlerGame::onLeaveRoom()
{
    clearDataAfterSummary();
    // Leaving before the end drops the round's data, balls included, and marks it as over without
    // raising EVENT_GAME_OVER.
    if (!isGameOver()) {
        resetGameData(false);
        m_state = RoundState::OVER;
    }
}

void HandlerGame::stageStart()
{
    m_state = RoundState::PLAYING;
    setBingoState(STATE_GAME::PLAYING);
}

void HandlerGame::stageOver()
{
    m_state = RoundState::OVER;
    resetGameData(true);
}

void HandlerGame::startByNewbie()
{
    // Hands the handler a message made here, so the tutorial's round takes the same path as one
    // started by the server.
    onMsgGameStart(MsgGameStart::of(static_cast<uint64_t>(HandlerRole::getInstance().getVornId()), kNewbieBingos));
}

void HandlerGame::buyCardByNewbie()
{
    MsgCardInfo info;
    info.cards.push_back({kNewbieCard});
    // The tutorial's card also goes through the normal handler, which replaces the cards and
    // raises the event.
    getInstance().onMsgCardInfo(info);
}

// Balls and daubs

void HandlerGame::onMsgShowNumber(const MsgShowNumber& message)
{
    const auto count = static_cast<int32_t>(message.balls.size());
    // Taken before the new balls are added, so it is the index of the first of them: with 12 balls
    // already drawn it is 12.
    m_play.ballIndex = static_cast<int32_t>(m_balls.size());
    for (const auto& drawn : message.balls) {
        m_play.ballsByNumber[drawn.number] = m_balls.emplace_back(describeBall(drawn));
        HandlerGameEvent event(HandlerGameEvent::EVENT_REPORT_NUM);
        event.ballNumber = drawn.number;
        // Set only when the message brings one ball, so a listener can tell a single draw from a
        // batch.
        if (count == 1)
            event.singleBall = drawn.number;
        dispatchEvent(event);
    }
    if (message.showRewardBall) {
        // Of the balls missed while the line was down, only the newest rolls in.
        if (count > 1 && m_connectionBroken)
            m_play.ballIndex = count - 1;
        raise(HandlerGameEvent::EVENT_SHOW_REWARD_BALL);
    }
    // The first number message after a break clears this, whether or not it shows a reward ball.
    m_connectionBroken = false;
}

bool HandlerGame::requestMarkNumber(int32_t card, int32_t row, int32_t col)
{
    if (!isGameStart())
        return false;
    // The guide gets the cell and its number and decides itself; nothing is sent or marked here.
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp()) {
        guide.onMarkNumber(card, row, col, getCardDataByPos(card, row, col));
        return true;
    }
    sendMessage(MsgMarkNumber::of(card, row, col));
    // The cell counts as marked at once, without waiting for the answer. EVENT_MARK_NUMBER is
    // raised only when that answer arrives.
    setMarked(GameDefine::formatPrimaryKey(card, row, col), true);
    LogUtil::debug("request mark number CardIndex = %d, nRow = %d, nCol = %d", card, row, col);
    return true;
}

void HandlerGame::onMsgMarkNumberReturn(const MsgMarkNumberAck& message)
{
    // A cell off the card has the key of a cell on another row or card, which it would mark instead.
    if (message.result != 0 || getCardDataByPos(message.card, message.row, message.column) < 0)
        return LogUtil::debug("HandlerGame::onMsgMarNumberReturn failed");

    HandlerGameEvent event(HandlerGameEvent::EVENT_MARK_NUMBER);
    // Read before the push, so it is the index the new mark will have: 3 when three are stored.
    event.markIndex = static_cast<int32_t>(m_play.marks.size());
    event.autoMarked = message.automatic == 1;
    // The stored mark has the column before the row, while the key below takes the row first.
    m_play.marks.push_back({message.card, message.column, message.row, message.experience});
    setMarked(GameDefine::formatPrimaryKey(message.card, message.row, message.column), true);
    dispatchEvent(event);
}

// Claims

bool HandlerGame::requestBingo(int32_t card)
{
    // Not even the guide's claim counts outside a round: it would end the tutorial round a second time.
    if (!isGameStart())
        return false;
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp()) {
        guide.onBingo();
        return true;
    }
    // A claim without a bingo is held back for a question, once a round. A Yes calls this method
    // again, and as badBingoAsked is now set the claim goes out. The flag lasts until the round's
    // data is reset, so later claims in the round are sent without the question.
    if (!CheckBingo(card) && !m_play.badBingoAsked) {
        showBadBingoAlert(card);
        return false;
    }
    // The log gets step 3 for a claim that was sent and 4 for one that was not; onMsgBingoReturn
    // adds step 5 for the answer.
    if (sendMessage(MsgBingo::of(card)))
        logStep(LOG::Bingo, 3, HandlerRoom::getInstance().getLeftBingo(), card);
    else
        logStep(LOG::Bingo, 4, 0, card);
    return true;
}

void HandlerGame::showBadBingoAlert(int32_t card)
{
    m_play.badBingoAsked = true;
    // The box's answer does not name a card, so the card is remembered here.
    m_play.badBingoCard = card;
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation("It's a failed bingo , proceed?"), locateGetTranslation("Hint"),
                MsgBoxCommon::kYes | MsgBoxCommon::kNo | MsgBoxCommon::kClose, MsgBoxCommon::STR_OK,
                MsgBoxCommon::STR_OK, MsgBoxCommon::STR_CANCEL);
    box.show(this, &HandlerGame::onMsgBoxBadBingoAlertClose);
}

void HandlerGame::onMsgBoxBadBingoAlertClose(const MsgBoxEvent& event)
{
    // The flag is tested again because the box can outlive the round. If the data has been reset
    // in the meantime, a late Yes claims nothing.
    if (event.getButtonType() == MsgBoxEvent::BUTTON::YES && m_play.badBingoAsked)
        requestBingo(m_play.badBingoCard);
}

void HandlerGame::onMsgBingoReturn(const MsgBingoAck& message)
{
    logStep(LOG::Bingo, 5, static_cast<int32_t>(message.result), message.card);
    const bool success = message.result == 0;
    const STATE_GAME verdict = success ? STATE_GAME::BINGO : STATE_GAME::FAILED;
    // In a PvE room the card stays in play whatever the verdict. The event below still carries the
    // real result.
    setBingoState(message.card, HandlerPve::getInstance().isInPveRoom() ? STATE_GAME::PLAYING : verdict,
                  message.boostBingo != 0);
    m_ownRank = message.rank;

    HandlerGameEvent event(HandlerGameEvent::EVENT_BINGO_RESULT);
    event.success = success;
    event.card = message.card;
    event.playerId = HandlerRole::getInstance().getVornId();
    event.headId = HandlerRole::getInstance().getSystemHeadId();
    event.rank = message.rank;
    raiseRoundEvent(event);
}

void HandlerGame::onMsgBingoOtherPlayer(const MsgBingoByOtherPlayer& message)
{
    HandlerGameEvent event(HandlerGameEvent::EVENT_BINGO_OTHER_PLAYER);
    event.playerId = static_cast<int64_t>(message.playerId);
    event.rank = message.rank;
    event.boostBingo = message.kind == kBingoByBoost;
    raiseRoundEvent(event);
    LogUtil::debug("Other Player Bingo, rank = %d", message.rank);
}

void HandlerGame::requestContinueBingo(uint8_t choice)
{
    sendMessage(MsgGoonBingoReq::of(choice));
}

// Picks and chests

void HandlerGame::requestCardReward(int32_t position)
{
    // In the tutorial the guide gives the reward, and no request or log entry is made.
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp())
        return guide.onCardRewardByNewbie(position);
    logStep(LOG::CardReward, sendMessage(MsgCardRewardReq::of(position)) ? 3 : 4, 0, position);
}

void HandlerGame::onMsgCardRewardAck(const MsgCardRewardAck& message)
{
    // A refused pick is only logged, as step 6. The picks left stay as they were and no event is
    // raised.
    if (message.result != 0)
        return logStep(LOG::CardReward, 6, static_cast<int32_t>(message.result));
    m_result.otherCardRewards = message.otherRewards;
    m_result.picksLeft = message.picksLeft;

    HandlerGameEvent event(HandlerGameEvent::EVENT_CARD_REWARD_ACK);
    event.card = message.slot;
    event.reward = message.reward;
    event.picksLeft = message.picksLeft;
    dispatchEvent(event);
    logStep(LOG::CardReward, 5);
}

void HandlerGame::requestBoxReward()
{
    sendMessage(MsgBoxRewardReq{});
    logStep(LOG::RoundFlow, 3);
}

void HandlerGame::onMsgBoxRewardAck(const MsgBoxRewardAck& message)
{
    if (message.result == 0) {
        // Cleared only on success, so a failed request leaves the earlier rewards in place.
        m_result.boxRewards.clear();
        for (const _ST_REWARD& reward : message.rewards)
            m_result.boxRewards.emplace(reward.type, reward);
    }
    raise(message.result == 0 ? HandlerGameEvent::EVENT_BOX_REWARD_ACK : HandlerGameEvent::EVENT_BOX_REWARD_FAILED);
    logStep(LOG::RoundFlow, 5, static_cast<int32_t>(message.result));
}

// Special rooms

void HandlerGame::onMsgTreasureEvent(const MsgTreasureEvent& message)
{
    HandlerGameEvent event(HandlerGameEvent::EVENT_TREASURE_EVENT);
    event.treasureKind = message.kind;
    // A payout belongs to the results and is raised once. A placed treasure belongs to a cell, so
    // it is also kept for repeating; only the first one in the message is used, and an empty list
    // raises nothing.
    if (message.kind == MsgTreasureEvent::Kind::PaidOut) {
        m_result.treasures = message.treasures;
        dispatchEvent(event);
    } else if (message.kind == MsgTreasureEvent::Kind::Placed && !message.treasures.empty()) {
        event.treasure = message.treasures.front();
        event.card = event.treasure.card;
        event.row = event.treasure.row;
        event.column = event.treasure.column;
        raiseRoundEvent(event);
    }
}

void HandlerGame::onMsgPuzzleCardInfo(const MsgPuzzleCardInfo& message)
{
    // The event carries no words, so they have to be stored before it is raised.
    m_puzzleWords = message.words;
    raiseRoundEvent(HandlerGameEvent(HandlerGameEvent::INIT_PUZZLE_INFO));
}

void HandlerGame::onMsgPuzzleMarkNumberAct(const MsgPuzzleMarkNumberAck& message)
{
    HandlerGameEvent event(HandlerGameEvent::MARK_PUZZLE_LETTER);
    event.card = message.card;
    event.row = message.row;
    event.column = message.column;
    event.letter = message.letter;
    raiseRoundEvent(event);
}

void HandlerGame::raiseRoundEvent(HandlerGameEvent event)
{
    // A copy is stored and the local event is dispatched, so a listener that alters the event does
    // not change the kept one.
    m_roundEvents.push_back(event);
    dispatchEvent(event);
}

void HandlerGame::repeatRoundEvents()
{
    // Uses dispatchEvent and not raiseRoundEvent, which would add to the list while it is being
    // walked. Daubs are not among these events; they are held in m_marked.
    for (HandlerGameEvent& event : m_roundEvents)
        dispatchEvent(event);
}

// Chat

void HandlerGame::requestSendMessage(const std::string& text)
{
    const HandlerRole& role = HandlerRole::getInstance();
    sendMessage(MsgTalk::of(static_cast<uint64_t>(role.getVornId()), role.getSystemHeadId(),
                            AccountMgr::getInstance().getCurrentAccount().getDisplayName(), text));
}

void HandlerGame::onMsgTalk(const MsgTalk& message)
{
    const auto playerId = static_cast<int64_t>(message.playerId);
    // Until the dialog is built the newest 20 lines are kept, and the 21st pushes out the oldest.
    // DialogTalk::onShow takes them over and clears the cache.
    if (!m_talkDialogBuilt) {
        m_talkCache.push_back({message.name, message.text, playerId, message.headId});
        if (m_talkCache.size() > kTalkCacheLines)
            m_talkCache.pop_front();
        return;
    }
    HandlerGameEvent event(HandlerGameEvent::EVENT_TALK);
    event.name = message.name;
    event.text = message.text;
    event.playerId = playerId;
    event.headId = message.headId;
    dispatchEvent(event);
}

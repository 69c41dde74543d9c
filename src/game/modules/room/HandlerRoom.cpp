/*
 * Follows the player's stay in a room, from the request to enter through buying, the round and the
 * bet to leaving. A request checks m_visit, sends a message and moves the request state on; the
 * handler of the answer moves it further and raises a HandlerRoomEvent. The duel room and the
 * guide's round pass answers made here into the same functions, so listeners see the same events
 * without the server. Round start and end come from HandlerGame and change the same m_visit.
 */
#include "game/modules/room/HandlerRoom.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/pve/HandlerPve.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"

namespace {

using LOG = MsgLog::EVENT_TYPE;

constexpr uint32_t kNotEnoughCash = 2;
// Here 1 means success, whereas the answers to entering, leaving and buying use 0 for it.
constexpr uint8_t kBetAccepted = 1;
constexpr int32_t kNewbieCountDown = 5;

}  // namespace

HandlerRoom& HandlerRoom::getInstance()
{
    static HandlerRoom instance;
    return instance;
}

bool HandlerRoom::initialize()
{
    subscribeMessage(this, &HandlerRoom::onMsgEnterRoomReturn);
    subscribeMessage(this, &HandlerRoom::onMsgLeaveRoomReturn);
    subscribeMessage(this, &HandlerRoom::onMsgBuyCardReturn);
    subscribeMessage(this, &HandlerRoom::onMsgUpdateRoomState);
    subscribeMessage(this, &HandlerRoom::onMsgGetPlayerList);
    subscribeMessage(this, &HandlerRoom::onMsgStakeBetConfig);
    subscribeMessage(this, &HandlerRoom::onMsgStakeBetAck);
    subscribeMessage(this, &HandlerRoom::onMsgStakeBetReward);

    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_GAME_START, this, &HandlerRoom::onStartGame);
    game.registerEvent(HandlerGameEvent::EVENT_GAME_OVER, this, &HandlerRoom::onGameOver);
    return true;
}

bool HandlerRoom::reset()
{
    // A fresh Visit puts every field back to its default: the state to IDLE, the card option to
    // -1, the player lists to empty. The texts and the bet offers lie outside it and stay.
    m_visit = {};
    m_countDown.restart();
    return true;
}

int32_t HandlerRoom::getCurrRoomResId() const
{
    // While entering, this looks up the requested room, so its theme is known before the server
    // answers.
    const HandlerLobby::RoomInfo* room = HandlerLobby::getInstance().findRoomInfo(getCurrRoomId());
    return room ? room->themeResId : 1;
}

int32_t HandlerRoom::getPlayerSysHead(int64_t playerId) const
{
    const auto found = std::ranges::find(m_visit.players, static_cast<uint64_t>(playerId), &PlayerInfo::playerId);
    return found != m_visit.players.end() ? found->headId : 0;
}

// Entering

bool HandlerRoom::requestEnterRoom(int32_t roomId)
{
    // While the guide is in charge no message is sent and the call counts as handled. The guide is
    // told of the entry only for its own room, and only when checkNewbieHelpShow is false.
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.checkNewbieHelpShow() || guide.isNewbieHelp()) {
        if (!guide.checkNewbieHelpShow() && roomId == kNewbieRoomId)
            guide.onEnterNewbieRoom();
        return true;
    }
    // One entry at a time: a second request is refused until the first is answered.
    if (isEnteringRoom()) {
        LogUtil::debug("HandlerRoom::requestEnterRoom state error = %d", m_visit.request);
        return false;
    }
    if (roomId == kDuelRoomId) {
        enterTournament1v1();
        return true;
    }
    if (!sendMessage(MsgEnterRoom::of(roomId))) {
        // No answer will come, so waiting for one would block every later entry.
        HandlerMise::getInstance().serverLog(LOG::EnterRoom, 4, 1, roomId);
        return false;
    }
    LogUtil::debug("HandlerRoom::requestEnterRoom room id = %d", roomId);
    HandlerMise::getInstance().serverLog(LOG::EnterRoom, 3, 0, roomId);
    // Set only after the message went out. From here getCurrRoomId gives the requested room: on
    // asking for room 7 from the lobby it returns 7 while m_visit.roomId is still 0.
    m_visit.requestedRoomId = roomId;
    m_visit.request = REQUEST_STATE::ENTERING;
    return true;
}

void HandlerRoom::onMsgEnterRoomReturn(const MsgEnterRoomAck& message)
{
    if (message.result != 0) {
        HandlerPve::getInstance().setInPveRoom(false);
        HandlerMise::getInstance().serverLog(LOG::EnterRoom, 6, 2, message.roomId);
        LogUtil::debug("HandlerRoom::onMsgEnterRoomRetrun failed theme id = %d, result = %d", message.roomId,
                       message.result);
        // This also takes the state out of ENTERING, without which the next requestEnterRoom would
        // be refused. It precedes the event so that listeners find no room.
        reset();
        LoadingMgr& loading = LoadingMgr::getInstance();
        loading.endLoading(SCENE_IDS::LOBBY, loading.getCurrLoadingPanel());
        return raise(HandlerRoomEvent::EVENT_ENTER_ROOM_FAILED);
    }
    // The room is stored before the entry is announced, because listeners read price, type and
    // state through the getters.
    takeRoom(message);
    HandlerMise::getInstance().serverLog(LOG::EnterRoom, 5, 0, message.roomId);
    LogUtil::debug("HandlerRoom::onEnterRoomReturn success");
    announceEntry(message.showRules != 0);
}

void HandlerRoom::enterTournament1v1()
{
    m_visit.requestedRoomId = kDuelRoomId;
    m_visit.cardCount = 0;
    // An answer made here gives the duel room its state through the same function as a room that
    // the server let the player into.
    takeRoom(MsgEnterRoomAck::of(0, 0, 0, 0, kDuelRoomId, RoomType::Duel, 1));
    LogUtil::debug("HandlerRoom::onEnter1v1Return success");
    announceEntry(true);
    HandlerMiniGame::getInstance().setDefualtNeedBallNum(0);
}

void HandlerRoom::takeRoom(const MsgEnterRoomAck& room)
{
    // The limit and offers belong to the room before; onMsgStakeBetConfig brings those of the new
    // one.
    m_visit.bet.ballLimit = 0;
    m_betOffers.clear();
    m_visit.roomId = room.roomId;
    m_visit.cardPrice = room.cardPrice;
    m_visit.bingosLeft = room.bingosLeft;
    m_visit.type = room.roomType;
    m_visit.request = REQUEST_STATE::ENTERED;
    // A countdown of 20 gives COUNT_DOWN and starts the timer at 20. A countdown of 0 means that a
    // round is under way, and the timer is left alone.
    m_visit.game = room.countDown > 0 ? GAME_STATE::COUNT_DOWN : GAME_STATE::RUNNING;
    if (room.countDown > 0)
        m_countDown.startup(room.countDown);
}

void HandlerRoom::announceEntry(bool showRules)
{
    HandlerRoomEvent event(HandlerRoomEvent::EVENT_ENTER_ROOM);
    event.roomId = m_visit.roomId;
    event.showRules = showRules;
    dispatchEvent(event);
}

// Leaving

bool HandlerRoom::requestLeaveRoom(int32_t roomId)
{
    if (HandlerNewbie::getInstance().isNewbieHelp()) {
        onLeaveRoomByNewbie(roomId);
        return true;
    }
    if (roomId == kDuelRoomId) {
        leaveTournament1v1();
        return true;
    }
    LogUtil::debug("HandlerRoom::requestLeaveRoom, curr room state = %d", m_visit.request);
    // True for every state after ENTERING, BUYING and BOUGHT included, because isEnteredRoom
    // compares by order. Moving a value in REQUEST_STATE would change what passes here.
    if (!isEnteredRoom())
        return false;
    // Kept for onMsgBoxLeaveRoomClosed, which runs after this call has returned and is not given
    // the room.
    m_visit.roomIdToLeave = roomId;
    // False here means not yet: the request goes out only if the player answers yes. Both the
    // waiting flag and at least one remaining pick are needed to ask.
    if (const int32_t picks = HandlerGame::getInstance().getCardRewardRemainCnt(); isWaitFlipCard() && picks > 0) {
        askBeforeLeaving(picks);
        return false;
    }
    requestLeaveRoomInternal(roomId);
    return true;
}

void HandlerRoom::askBeforeLeaving(int32_t picks)
{
    // The number is put in after translation, so each translated sentence must keep its %d.
    const char* question = picks == 1 ? locateGetTranslation("You can pick %d card, are you sure back to lobby?")
                                      : locateGetTranslation("You can pick %d cards, are you sure back to lobby?");
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(strformat(question, picks), locateGetTranslation("Hint"),
                MsgBoxCommon::kYes | MsgBoxCommon::kNo | MsgBoxCommon::kClose);
    box.show(this, &HandlerRoom::onMsgBoxLeaveRoomClosed);
}

void HandlerRoom::onMsgBoxLeaveRoomClosed(const MsgBoxEvent& event)
{
    // With any other button the visit stays as it was, and the picks can still be made.
    if (event.getButtonType() == MsgBoxEvent::BUTTON::YES)
        requestLeaveRoomInternal(m_visit.roomIdToLeave);
}

void HandlerRoom::requestLeaveRoomInternal(int32_t roomId)
{
    m_visit.request = REQUEST_STATE::LEAVING;
    sendMessage(MsgLeaveRoom::of(roomId));
}

void HandlerRoom::onMsgLeaveRoomReturn(const MsgLeaveRoomAck& message)
{
    // On a refusal only the request state changes, while the room and its players remain. The
    // event is raised either way.
    m_visit.request = REQUEST_STATE::IDLE;
    if (message.result == 0)
        reset();
    raise(HandlerRoomEvent::EVENT_LEAVE_ROOM);
}

void HandlerRoom::leaveTournament1v1()
{
    // Cleared before the event, so listeners already find no room. No message to leave is sent, as
    // the server was never asked for entry.
    reset();
    HandlerGame1v1::getInstance().cancelMatch1v1();
    raise(HandlerRoomEvent::EVENT_LEAVE_ROOM);
}

// Buying

bool HandlerRoom::requestBuyCard(int32_t count)
{
    HandlerNewbie& guide = HandlerNewbie::getInstance();
    if (guide.isNewbieHelp()) {
        // The guide's round is played with one card; another count buys nothing, yet the call
        // still counts as handled.
        if (count == 1)
            buyCardByNewbie();
        return true;
    }
    if (guide.isNewbieHelpProp())
        guide.hideMaskHint();

    // These two take tickets, which only the server weighs against cash.
    const bool paidInCash = m_visit.type != RoomType::Jackpot && m_visit.type != RoomType::ScratchCard;
    // Widened before multiplying: 4 cards at 600,000,000 make 2,400,000,000, which does not fit in
    // 32 bits.
    const int64_t price = int64_t{count} * m_visit.cardPrice;
    if (paidInCash && !HandlerRole::getInstance().checkMoney(price, HandlerRole::TYPE_MONEY::CASH)) {
        MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::CASH);
        return false;
    }
    HandlerMise& mise = HandlerMise::getInstance();
    // A purchase during BUYING or BOUGHT is refused, so one cannot overlap another. A failed
    // answer or the end of the round returns the state to ENTERED and opens buying again.
    if (m_visit.request != REQUEST_STATE::ENTERED && !isEnteringRoom()) {
        LogUtil::debug("HandlerRoom::requestBuyCard curr room state = %d", m_visit.request);
        mise.serverLog(LOG::BuyCards, 2, static_cast<int32_t>(m_visit.request), m_visit.roomId);
        return false;
    }
    m_visit.request = REQUEST_STATE::BUYING;
    // One less than the count: buying 3 cards stores option 2.
    m_visit.cardOption = count - 1;
    m_visit.cardCount = count;
    const bool sent = sendMessage(MsgBuyCard::of(count));
    mise.serverLog(LOG::BuyCards, sent ? 3 : 4, 0, m_visit.roomId);
    return true;
}

void HandlerRoom::onMsgBuyCardReturn(const MsgBuyCardAck& message)
{
    HandlerMise& mise = HandlerMise::getInstance();
    if (message.result != 0) {
        // Back to ENTERED, or requestBuyCard would refuse the next attempt.
        m_visit.request = REQUEST_STATE::ENTERED;
        if (message.result == kNotEnoughCash)
            MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::CASH);
        else
            LogUtil::debug("HandlerRoom::onMsgBuyCard failed!");
        mise.serverLog(LOG::BuyCards, 6, static_cast<int32_t>(message.result), m_visit.roomId);
        return raise(HandlerRoomEvent::EVENT_BUY_CARD_FAILED);
    }
    m_visit.request = REQUEST_STATE::BOUGHT;
    m_visit.bought = true;
    // Buying for the next round gives up the wait for picks, so requestLeaveRoom no longer asks
    // about them.
    m_visit.waitingForPicks = false;
    LogUtil::debug("HandlerRoom::onMsgBuyCard success!");
    HandlerGame::requestEnterGame();
    mise.serverLog(LOG::BuyCards, 5, 0, m_visit.roomId);
    raise(HandlerRoomEvent::EVENT_BUY_CARD_SUSSESS);
}

// The room's state

void HandlerRoom::syncRoomState(MsgRoomState::State serverState)
{
    // Any other server state leaves the game state unchanged.
    if (serverState == MsgRoomState::State::Running)
        m_visit.game = GAME_STATE::RUNNING;
    else if (serverState == MsgRoomState::State::CountDown)
        m_visit.game = GAME_STATE::COUNT_DOWN;
}

void HandlerRoom::onMsgUpdateRoomState(const MsgRoomState& message)
{
    HandlerRoomEvent event(HandlerRoomEvent::EVENT_UPDATE_ROOM_STATE);
    event.bingosLeft = message.bingosLeft;
    // An equal count is a high too. With a highest of 30, a message of 25 gives false, 30 gives
    // true, and 32 gives true and lifts the highest to 32.
    event.newHigh = message.bingosLeft >= m_visit.bingosAtStart;

    m_visit.bingosLeft = message.bingosLeft;
    m_visit.bingosAtStart = std::max(m_visit.bingosAtStart, message.bingosLeft);
    syncRoomState(message.state);
    m_countDown.startup(message.countDown);
    LogUtil::debug("Server UpdateRoomState info, state = %d, nLeftBingo = %d, countDownTime = %d", message.state,
                   message.bingosLeft, message.countDown);
    dispatchEvent(event);
}

void HandlerRoom::onStartGame(const HandlerGameEvent& event)
{
    m_visit.game = GAME_STATE::RUNNING;
    // The bought cards are in play from now on, so they no longer count as waiting for a round.
    m_visit.bought = false;
    m_visit.waitingForPicks = false;
    m_visit.bingosLeft = event.bingosLeft;
    // Set outright, not by maximum: a round that starts with 12 bingos after one with 30 must
    // count from 12, or no update would reach the old high.
    m_visit.bingosAtStart = event.bingosLeft;
    raise(HandlerRoomEvent::EVENT_UPDATE_ROOM_STATE);
}

void HandlerRoom::onGameOver()
{
    // The only place that sets the flag. A purchase, a new round, resetWaitFlipCard and reset
    // clear it.
    if (HandlerGame::getInstance().getCardRewardCount() > 0)
        m_visit.waitingForPicks = true;
    m_visit.request = REQUEST_STATE::ENTERED;
}

void HandlerRoom::onMsgGetPlayerList(const MsgPlayerList& message)
{
    std::vector<PlayerInfo>& players = m_visit.players;
    switch (message.kind) {
    // Replace empties the list and then goes on as Append: a Replace with 20 players and an Append
    // with 5 leave 25, and each raises the event.
    case MsgPlayerList::Kind::Replace: players.clear(); [[fallthrough]];
    case MsgPlayerList::Kind::Append:
        std::ranges::copy(message.players, std::back_inserter(players));
        raise(HandlerRoomEvent::EVENT_INIT_PLAYER_LIST);
        break;
    case MsgPlayerList::Kind::Arrived: {
        std::ranges::copy(message.players, std::back_inserter(players));
        // Overwritten, not added to, so it holds the latest arrivals alone while the full list
        // grows.
        m_visit.newPlayers = message.players;
        HandlerRoomEvent event(HandlerRoomEvent::EVENT_UPDATE_PLAYER_LIST);
        event.value = message.value;
        dispatchEvent(event);
        break;
    }
    case MsgPlayerList::Kind::Left:
        // Matched by id alone. An id that is not in the list removes nothing, and no event is
        // raised for departures.
        for (const PlayerInfo& gone : message.players)
            std::erase_if(players, [&](const PlayerInfo& player) { return player.playerId == gone.playerId; });
        break;
    }
}

void HandlerRoom::requestBoxSkip()
{
    raise(HandlerRoomEvent::EVENT_BOX_SKIP);
    HandlerMise::getInstance().serverLog(LOG::RoundFlow, 4, 0, getCurrRoomId());
}

// The stake bet

void HandlerRoom::requestBet()
{
    StakeBet& bet = m_visit.bet;
    // The last win is cleared first, so getBet does not show it as the result of the new bet.
    bet.reward = 0;
    bet.rewarded = false;
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return betByNewbie();
    // The request carries the limit in 8 bits and the stake in 16, so they must stay within 255
    // and 65535.
    sendMessage(MsgStakeBetReq::of(static_cast<uint8_t>(bet.ballLimit), static_cast<uint16_t>(bet.cash)));
}

void HandlerRoom::onMsgStakeBetConfig(const MsgStakeBetRoomCfg& message)
{
    // Offers for another room must not replace those of the current one.
    if (message.roomId != getCurrRoomId())
        return;
    m_visit.bet.ballLimit = message.ballLimit;
    m_betOffers = message.bets;
}

void HandlerRoom::onMsgStakeBetAck(const MsgStakeBetAck& message)
{
    if (message.result == kBetAccepted)
        return;
    // Raised while the refused limit and stake still stand; they are cleared afterwards.
    raise(HandlerRoomEvent::EVENT_BET_FAIL);
    m_visit.bet.ballLimit = 0;
    m_visit.bet.cash = 0;
}

void HandlerRoom::onMsgStakeBetReward(const MsgStakeBetReward& message)
{
    // The fields go in the order of StakeBet: the limit is kept, then stake, reward and the
    // rewarded flag. A bet that was not won changes nothing, leaving the zero reward set by
    // requestBet.
    if (message.won == 1)
        m_visit.bet = {m_visit.bet.ballLimit, message.bet, message.reward, true};
}

// The guide's round

void HandlerRoom::betByNewbie()
{
    // An accepted answer returns at once, so the guide's bet changes no more than requestBet has
    // already cleared.
    onMsgStakeBetAck(MsgStakeBetAck::of(kBetAccepted));
}

void HandlerRoom::buyCardByNewbie()
{
    // Set here because requestBuyCard returns to the guide before it stores a count. The made-up
    // success then requests the game, and only after that does HandlerGame buy the guide's card.
    m_visit.cardCount = 1;
    onMsgBuyCardReturn(MsgBuyCardAck::of(0));
    HandlerGame::buyCardByNewbie();
}

void HandlerRoom::countdownByNewbie()
{
    m_countDown.startup(kNewbieCountDown);
}

void HandlerRoom::onLeaveRoomByNewbie(int32_t roomId)
{
    // A result of 0 takes the path of success: the visit is cleared and EVENT_LEAVE_ROOM raised.
    onMsgLeaveRoomReturn(MsgLeaveRoomAck::of(0, roomId));
}

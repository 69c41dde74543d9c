/*
 * Keeps the scratch-card tournament's state as the server reports it and raises events for the
 * windows that show it. An info message fills the state on entry; later messages update the power,
 * ranking, rewards and round piecemeal. Playing needs power and no card purchase under way, and a
 * lack of power opens the dialog that sells it. Setters that raise events are called after the
 * related fields are stored, because listeners read the values back from here.
 */
#include "game/modules/tournament/scratch_card/HandlerTournament.h"

#include "base/LogUtil.h"
#include "base/Saturating.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/tournament/scratch_card/DialogBuyPowerIme.h"

namespace {

constexpr uint32_t kNotEnoughCoins = 2;
constexpr uint32_t kNotEnoughCash = 3;
constexpr int32_t kRankingRows = 100;

}  // namespace

HandlerTournament& HandlerTournament::getInstance()
{
    static HandlerTournament instance;
    return instance;
}

// A reward holds one currency, and coins go first: 500 coins with 3 cash gives 500 coins. When
// both are 0, the result is a default reward.
_ST_REWARD HandlerTournament::copyServerRewardData(int64_t coins, int32_t cash)
{
    if (coins != 0)
        return {RewardType::Coins, 0, static_cast<int32_t>(coins)};
    return cash != 0 ? _ST_REWARD{RewardType::Cash, 0, cash} : _ST_REWARD{};
}

bool HandlerTournament::initialize()
{
    subscribeMessage(this, &HandlerTournament::onMsgScratchInfo);
    subscribeMessage(this, &HandlerTournament::onMsgScratchBuyTicketAck);
    subscribeMessage(this, &HandlerTournament::onMsgScratchRankAck);
    subscribeMessage(this, &HandlerTournament::onMsgScratchCardReward);
    subscribeMessage(this, &HandlerTournament::onMsgScratchRankReward);
    subscribeMessage(this, &HandlerTournament::onMsgScratchBingoReward);
    subscribeMessage(this, &HandlerTournament::onMsgScratchEvent);
    subscribeMessage(this, &HandlerTournament::onMsgScratchRange);
    subscribeMessage(this, &HandlerTournament::onMsgScratchState);
    subscribeMessage(this, &HandlerTournament::onMsgScratchExtraRewardAck);

    HandlerRoom& room = HandlerRoom::getInstance();
    // Success, failure and the end of a round all lead to endPurchase, so that requestPlay is not
    // held up by a purchase that is over.
    room.registerEvent(HandlerRoomEvent::EVENT_BUY_CARD_SUSSESS, this, &HandlerTournament::endPurchase);
    room.registerEvent(HandlerRoomEvent::EVENT_BUY_CARD_FAILED, this, &HandlerTournament::endPurchase);
    room.registerEvent(HandlerRoomEvent::EVENT_LEAVE_ROOM, this, &HandlerTournament::onLeaveRoom);
    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_GAME_OVER, this, &HandlerTournament::endPurchase);
    game.registerEvent(HandlerGameEvent::EVENT_GAME_START, this, &HandlerTournament::onGameStart);
    return true;
}

bool HandlerTournament::reset()
{
    // The downloaded ranking lives outside m_state and stays.
    m_state = {};
    m_clock.clear();
    return true;
}

// Entering

void HandlerTournament::requestScratchInfo()
{
    if (!HandlerRoom::getInstance().isEnteredRoom())
        return LogUtil::error("requestTournament:not entered room");
    // The state counts as not ready until the answer arrives in onMsgScratchInfo.
    m_state.ready = false;
    sendMessage(MsgScratchQuery{});
}

void HandlerTournament::onMsgScratchInfo(const MsgScratchInfo& message)
{
    m_state.ready = true;
    m_state.maxPower = message.maxPower;
    m_state.buyPrice = {message.powerPriceType, 0, message.powerPrice};
    m_state.rank = message.rank;
    m_state.score = message.score;
    m_state.leaders = message.leaders;
    m_state.rankReward = copyServerRewardData(message.prizeCoins, message.prizeCash);
    m_state.extraReward = message.extraReward;
    m_state.eventTimes = message.eventTimes;
    m_clock.startup(message.remainingSeconds);

    // These two raise events of their own, so they wait until the rest of the message has been
    // stored.
    setNextRewardScore(message.nextExtraScore);
    setPower(message.power);
    raise(HandlerTournamentEvent::EVENT_UPDATE_SCRATCH_INFO);
}

bool HandlerTournament::requestPlay()
{
    if (m_state.buyingCards) {
        LogUtil::debug("Tournament request play error, state= %d", 1);
        return false;
    }
    // This check also opens the purchase dialog when the power has run out.
    if (guideToBuyPower()) {
        LogUtil::debug("Power not enough");
        return false;
    }
    // Keeping the room's answer means that a refused request does not block the next try.
    m_state.buyingCards = HandlerRoom::getInstance().requestBuyCard(kCardsPerPlay);
    return m_state.buyingCards;
}

void HandlerTournament::onLeaveRoom()
{
    endPurchase();
    m_state.ready = false;
}

// Power

bool HandlerTournament::guideToBuyPower()
{
    if (hasPower())
        return false;
    DialogBuyPowerIme::open();
    return true;
}

void HandlerTournament::requestBuyPower()
{
    sendMessage(MsgScratchBuyTicketReq{});
}

void HandlerTournament::onMsgScratchBuyTicketAck(const MsgScratchBuyTicketAck& message)
{
    switch (message.result) {
    // The message carries the new power itself, not an amount to add.
    case 0: return setPower(message.power);
    case kNotEnoughCoins: return MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::COINS);
    case kNotEnoughCash: return MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::CASH);
    default: LogUtil::error("HandlerTournament::onMsgScratchBuyTicketAck Failed, result = %d", message.result);
    }
}

void HandlerTournament::setPower(int32_t power)
{
    m_state.power = power;
    raise(HandlerTournamentEvent::EVENT_UPDATE_POWER);
}

// The standing

void HandlerTournament::requestSearchScratch()
{
    // A query held back by the throttle still raises the arrival event, so the window shows the
    // stored ranking instead of waiting for an answer that will not come.
    if (m_rankingThrottle.admit())
        sendMessage(MsgScratchRankQuery::of(0, 1, kRankingRows));
    else
        raise(HandlerTournamentEvent::EVENT_RECV_RANK_INFO);
}

void HandlerTournament::onMsgScratchRankAck(const MsgScratchRankAck& message)
{
    // The ranking may come in pages. A page with append 0 starts the list afresh and the others
    // extend it; if 50 rows are followed by 50 more with lastPage 1, listeners hear once, with 100
    // rows in place.
    if (message.append == 0)
        m_ranking.clear();
    std::ranges::copy(message.rows, std::back_inserter(m_ranking));
    setNextRewardScore(message.nextExtraScore);
    if (message.lastPage == 1)
        raise(HandlerTournamentEvent::EVENT_RECV_RANK_INFO);
}

void HandlerTournament::onMsgScratchRankReward(const MsgScratchRankReward& message)
{
    m_state.lastDayRank = message.rank;
    m_state.lastDayReward = copyServerRewardData(message.prizeCoins, message.prizeCash);
    // The rank and reward are stored before the popup is queued, since the reward dialog reads
    // them from here.
    NotifyPopupMgr::getInstance().addPopupInfo(NotifyPopupMgr::NOTIFY_TYPE::SCRATCH_CARD);
}

// The extra reward

void HandlerTournament::requestClaimExtraReward()
{
    if (canCollectExtraReward())
        sendMessage(MsgScratchExtraRewardReq{});
    else
        LogUtil::error("can not claim extra reward");
}

void HandlerTournament::onMsgScratchExtraRewardAck(const MsgScratchExtraRewardAck& message)
{
    if (message.result != 0)
        return LogUtil::error("error extra reward return, code = %d", message.result);
    // The claimed reward is kept apart because the next offer overwrites extraReward at once,
    // while listeners still need to show what was won.
    m_state.collectedReward = message.claimedReward;
    m_state.extraReward = message.nextExtraReward;
    setNextRewardScore(message.nextExtraScore);
    raise(HandlerTournamentEvent::EVENT_CLAIM_EXTRA_REWARD_SUCCESS);
}

void HandlerTournament::setNextRewardScore(int32_t score)
{
    // The new score is stored before the event, and an unchanged one is silent: 500 to 800 raises
    // it, 500 to 500 does not.
    if (std::exchange(m_state.nextRewardScore, score) != score)
        raise(HandlerTournamentEvent::EVENT_NEXT_SCORE_CHANGE);
}

// The round

void HandlerTournament::onGameStart()
{
    // Only the round's own figures start over; the tournament score carries on.
    m_state.nextEvent = 1;
    m_state.roundScore = 0;
    m_state.roundRewards.clear();
    raise(HandlerTournamentEvent::EVENT_START_EVENT_TIMER);
}

void HandlerTournament::onMsgScratchRange(const MsgScratchRange& message)
{
    m_state.ranges = message.ranges;
    raise(HandlerTournamentEvent::EVENT_SCRATCH_RANGE_EVENT);
}

void HandlerTournament::onMsgScratchEvent(const MsgScratchEvent& message)
{
    m_state.eventCells = message.cells;
    HandlerTournamentEvent event(HandlerTournamentEvent::EVENT_ADD_SCRATCH_EVENT);
    // The event carries the number before the increment, so the first of a round is 1 and the
    // second is 2.
    event.value = m_state.nextEvent++;
    dispatchEvent(event);
}

void HandlerTournament::onMsgScratchCardReward(const MsgScratchCardReward& message)
{
    m_state.lastCardReward = {{message.card, message.row, message.column}, message.reward};
    // The score event goes out before the reward joins the round's list. Listeners that need both
    // should wait for the last event, raised when everything is stored.
    addScore(message.score);
    addScratchReward(message.reward);
    LogUtil::debug("trigger card reward [%d, %d, %d]", message.card, message.row, message.column);
    raise(HandlerTournamentEvent::EVENT_SCRATCH_GET_REWARD);
}

void HandlerTournament::addScore(int32_t score)
{
    // Both sums stop at the limit of the type instead of wrapping round.
    m_state.score = saturating::add(m_state.score, score);
    m_state.roundScore = saturating::add(m_state.roundScore, score);
    raise(HandlerTournamentEvent::EVENT_CHANGE_SCORE);
}

void HandlerTournament::addScratchReward(const _ST_REWARD& reward)
{
    // Rewards of the same type and id share one entry: 50 and then 30 of one kind become a single
    // 80. Another id gets its own entry.
    const auto same = std::ranges::find_if(
        m_state.roundRewards, [&](const _ST_REWARD& won) { return won.type == reward.type && won.id == reward.id; });
    if (same != m_state.roundRewards.end())
        same->count = saturating::add(same->count, reward.count);
    else
        m_state.roundRewards.push_back(reward);
}

// Takes the longest time, not the sum: 10, 25 and 15 seconds give 25, and an empty list gives 0.
int32_t HandlerTournament::getTotalEventTime() const
{
    int32_t longest = 0;
    for (const auto& event : m_state.eventTimes)
        longest = std::max(longest, event.seconds);
    return longest;
}

// Returns the seconds the server sent for the event, without counting down, or 0 for an unknown
// id.
int32_t HandlerTournament::getRemainEventTime(int32_t id) const
{
    const auto* event = getScratchEventTime(id);
    return event ? event->seconds : 0;
}

// The pointer leads into m_state.eventTimes, so it must not be kept across the next info message
// or a reset. It is null for an unknown id.
const MsgScratchInfo::_ST_EVENT_TIME* HandlerTournament::getScratchEventTime(int32_t id) const
{
    const auto found = std::ranges::find(m_state.eventTimes, id, &MsgScratchInfo::_ST_EVENT_TIME::eventId);
    return found != m_state.eventTimes.end() ? &*found : nullptr;
}

/*
 * Keeps the client's view of the jackpot room and turns server messages into events for the
 * panels. The config message replaces the offer, while reward and box messages add to the
 * winnings, which are cleared when a game starts. Buying goes through HandlerRoom, whose events,
 * with those of HandlerGame, move the play state on from REQUESTED. Listeners read the new values
 * back through the getters, so each handler stores its data before it dispatches.
 */
#include "game/modules/in_game/jackpot/HandlerJackpot.h"

#include "base/LogUtil.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"

namespace {

constexpr int32_t kCardsPerRound = 4;

}  // namespace

HandlerJackpot& HandlerJackpot::getInstance()
{
    static HandlerJackpot instance;
    return instance;
}

bool HandlerJackpot::initialize()
{
    subscribeMessage(this, &HandlerJackpot::onMsgJackpotConfig);
    subscribeMessage(this, &HandlerJackpot::onMsgJackpotReward);
    subscribeMessage(this, &HandlerJackpot::onMsgJackpotBox);
    subscribeMessage(this, &HandlerJackpot::onMsgJackpotState);

    HandlerRoom& room = HandlerRoom::getInstance();
    room.registerEvent(HandlerRoomEvent::EVENT_BUY_CARD_SUSSESS, this, &HandlerJackpot::onBuyCardSuccess);
    room.registerEvent(HandlerRoomEvent::EVENT_BUY_CARD_FAILED, this, &HandlerJackpot::onPlayOver);
    room.registerEvent(HandlerRoomEvent::EVENT_LEAVE_ROOM, this, &HandlerJackpot::onPlayOver);
    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_GAME_OVER, this, &HandlerJackpot::onPlayOver);
    game.registerEvent(HandlerGameEvent::EVENT_GAME_START, this, &HandlerJackpot::onGameStart);
    return true;
}

bool HandlerJackpot::reset()
{
    m_offer = {};
    m_won = {};
    m_playState = PlayState::IDLE;
    m_queryPending = false;
    return true;
}

void HandlerJackpot::requestJackpotCfg()
{
    if (m_queryPending)
        LogUtil::error("error state HandlerJackpot::requestJackpotCfg.");
    if (!HandlerRoom::getInstance().isEnteredRoom()) {
        LogUtil::error("requestJackpotCfg:not entered room");
        return;
    }
    m_queryPending = true;
    sendMessage(MsgJackpotQuery());
}

bool HandlerJackpot::requestPlay()
{
    // Only an unanswered request blocks a new one; the room's success or failure event moves the
    // state on.
    if (m_playState == PlayState::REQUESTED) {
        LogUtil::debug("Jackpot request play error, state= %d", m_playState);
        return false;
    }
    // Tickets come first: cash is checked only when they do not cover the round. With 3 tickets
    // and 5 needed, the player must have cashNeeded in cash.
    if (!hasTickets() && !HandlerRole::getInstance().checkMoney(m_offer.cashNeeded, HandlerRole::TYPE_MONEY::CASH)) {
        MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::CASH);
        return false;
    }
    // A purchase that the room refuses is no play: the entry page must not move on as if cards were bought.
    if (!HandlerRoom::getInstance().requestBuyCard(kCardsPerRound))
        return false;
    // Set only once the room has accepted the request, so a refusal leaves the player free to try
    // again.
    m_playState = PlayState::REQUESTED;
    return true;
}

void HandlerJackpot::onMsgJackpotConfig(const MsgJackpotConfig& message)
{
    m_queryPending = false;
    m_pool = message.pool;
    // The empty last field drops the earlier winners, so the loop below fills a fresh list instead
    // of adding to the old one.
    m_offer = {message.tickets, message.ticketsNeeded, message.cashNeeded, {}};
    for (const auto& winner : message.winners)
        m_offer.winners.push_back({winner.name, {RewardType::Cash, 0, winner.cashWon}});
    dispatchEvent(HandlerJackpotEvent(HandlerJackpotEvent::EVENT_UPDATE_JACKPOT_INFO));
}

void HandlerJackpot::onMsgJackpotReward(const MsgJackpotReward& message)
{
    m_won.jackpot = {RewardType::Cash, 0, message.cashWon};
    dispatchEvent(HandlerJackpotEvent(HandlerJackpotEvent::EVENT_GET_JACKPOT_REWARD));
}

void HandlerJackpot::onMsgJackpotBox(const MsgJackpotMarkReward& message)
{
    HandlerJackpotEvent event(HandlerJackpotEvent::EVENT_GET_BOX_NOTIFY);
    // Read before the push, so the count is the index of the new box: 0 for the first, 1 for the
    // second.
    event.boxIndex = getJackpotBoxCount();
    m_won.boxes.push_back(message.reward);
    dispatchEvent(event);
}

void HandlerJackpot::onMsgJackpotState(const MsgJackpotState& message)
{
    // Stores the new count and compares the old one in a single step; an unchanged count raises no
    // event.
    if (std::exchange(m_offer.tickets, message.tickets) != message.tickets)
        dispatchEvent(HandlerJackpotEvent(HandlerJackpotEvent::EVENT_UPDATE_JACKPOT_STATE));
}

/*
 * Turns the server's duel messages into stored state and events, so that a listener can read the
 * details back through the singleton's getters. A search begins in requestMatch1v1, and the
 * replies to it move the state on. Where a reply changes a stored value, the value is written
 * before the event is raised.
 */
#include "game/modules/tournament/1v1/HandlerGame1v1.h"

#include <algorithm>

HandlerGame1v1& HandlerGame1v1::getInstance()
{
    static HandlerGame1v1 instance;
    return instance;
}

bool HandlerGame1v1::initialize()
{
    subscribeMessage(this, &HandlerGame1v1::onMatchFound);
    subscribeMessage(this, &HandlerGame1v1::onCancelled);
    subscribeMessage(this, &HandlerGame1v1::onStart);
    subscribeMessage(this, &HandlerGame1v1::onOver);
    subscribeMessage(this, &HandlerGame1v1::onOpponentBingo);
    subscribeMessage(this, &HandlerGame1v1::onConfig);
    return true;
}

bool HandlerGame1v1::reset()
{
    m_selfBingos = 0;
    m_opponentBingos = 0;
    m_level = kNoLevel;
    m_state = MatchState::IDLE;
    return true;
}

const HandlerGame1v1::_ST_MATCH_CFG* HandlerGame1v1::getMatchCfgByLevel(int32_t level) const
{
    const auto found = std::ranges::find(m_tiers, level, &_ST_MATCH_CFG::level);
    return found != m_tiers.end() ? &*found : nullptr;
}

void HandlerGame1v1::requestMatch1v1(int32_t level)
{
    if (level == kNoLevel)
        return;
    // The reset comes first because it would wipe the state and level set below.
    reset();
    m_state = MatchState::FINDING;
    m_level = level;
    sendMessage(Msg1v1MatchReq::of(level));
    raise(HandlerGame1v1Event::FIND_OPPONENT);
}

void HandlerGame1v1::cancelMatch1v1()
{
    sendMessage(Msg1v1CancelReq{});
}

void HandlerGame1v1::match1v1Ready()
{
    sendMessage(Msg1v1ReadyReq{});
}

void HandlerGame1v1::onConfig(const Msg1v1ConfigAck& message)
{
    for (const auto& tier : message.tiers)
        m_tiers.push_back({tier.tier, tier.buyIn, tier.rate, tier.prize()});
}

void HandlerGame1v1::onMatchFound(const Msg1v1MatchAck& message)
{
    m_state = MatchState::FOUND;
    m_opponentName = message.opponentName;
    // Head ids start at 1 here, so 0 or a negative id becomes 1.
    m_opponentHeadId = std::max(message.opponentHeadId, 1);
    raise(HandlerGame1v1Event::FOUND_OPPONENT);
}

void HandlerGame1v1::onCancelled(const Msg1v1CancelAck&)
{
    // The state falls back to IDLE in either case, but the event is raised only from FINDING. Once
    // an opponent is found, a cancel ends the duel silently.
    if (std::exchange(m_state, MatchState::IDLE) == MatchState::FINDING)
        raise(HandlerGame1v1Event::MATCH_CANCEL);
}

void HandlerGame1v1::onStart(const Msg1v1StartAck&)
{
    raise(HandlerGame1v1Event::MATCH_START);
}

void HandlerGame1v1::onOver(const Msg1v1OverAck& message)
{
    // Any result other than 1 counts as not won.
    m_won = message.result == 1;
    raise(HandlerGame1v1Event::MATCH_OVER);
}

void HandlerGame1v1::onOpponentBingo(const Msg1v1EnemyBingoAck&)
{
    ++m_opponentBingos;
    raise(HandlerGame1v1Event::OPPONENT_BINGO);
}

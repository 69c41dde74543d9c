/*
 * Keeps the client's copy of the leaderboards in m_state and is the place where rank messages are
 * sent and received. A request turns kind and duration into a server type; the answer is stored by
 * an onMsg handler, which then raises an event, and listeners read the new data through the
 * getters. Ranks, winnings and pop-ups also arrive in notices of their own. Two events of
 * HandlerRole keep the player's own head and name current in the rows already stored.
 */
#include "game/modules/rank/HandlerRank.h"

#include "base/LogUtil.h"
#include "base/Lookup.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/role/HandlerRole.h"

#include <algorithm>
#include <ranges>

namespace {

using Event = HandlerRankEvent;
using Kind = MsgRankQueryAck::Kind;
using Won = MsgRankRewardNotify::stReward;

/// An answer of these kinds brings no rows, and none follows it.
bool endsWithoutRows(Kind kind)
{
    return kind == Kind::NoRows || kind == Kind{2} || kind == Kind{6};
}

/// The server's name for the player may be older than the account's.
void personalise(HandlerRank::PLAYER_RANK_INFO_tag& row, int32_t headId)
{
    // Rows of other players pass through untouched, so callers can run this over whole boards.
    if (row.playerId != HandlerRole::getInstance().getVornId())
        return;
    row.name = AccountMgr::getInstance().getCurrentAccount().getDisplayName();
    row.headId = headId;
}

void addUpToLimit(int32_t& total, int32_t amount)
{
    // The sum is made in 64 bits, since two 32-bit values can overflow: 2147483647 plus 1 is held
    // at 2147483647 instead of turning negative.
    total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + amount, INT32_MIN, INT32_MAX));
}

/// A boost's amount is its id, which does not add up.
void updateRewardData(Won& held, const Won& more)
{
    addUpToLimit(held.count, more.count);
    if (more.type != HandlerRank::kRewardBoost)
        addUpToLimit(held.amount, more.amount);
}

// Merges by type, so holding 100 coins and receiving 50 coins and 5 gems leaves 150 coins and a
// new entry of 5 gems. The search runs anew for each reward, so a type named twice in one message
// is merged too.
void copyServerRewardData(HandlerRank::Winnings& winnings, const std::vector<Won>& rewards)
{
    for (const Won& reward : rewards) {
        if (const auto held = std::ranges::find(winnings, reward.type, &Won::type); held != winnings.end())
            updateRewardData(*held, reward);
        else
            winnings.push_back(reward);
    }
}

}  // namespace

HandlerRank& HandlerRank::getInstance()
{
    static HandlerRank instance;
    return instance;
}

bool HandlerRank::initialize()
{
    subscribeMessage(this, &HandlerRank::onMsgRankQueryAck);
    subscribeMessage(this, &HandlerRank::onMsgQueryRewardAck);
    subscribeMessage(this, &HandlerRank::onMsgRankQueryProfileAck);
    subscribeMessage(this, &HandlerRank::onMsgRankRewardNotify);
    subscribeMessage(this, &HandlerRank::onMsgRankTopUpdate);
    subscribeMessage(this, &HandlerRank::onMsgRankRewardReceive);

    HandlerRole& role = HandlerRole::getInstance();
    role.registerEvent(HandlerRoleEvent::UPDATE_SYSTEM_HEAD, this, &HandlerRank::onSystemHeadChanged);
    role.registerEvent(HandlerRoleEvent::CHAGED_LOGIN_PLATFORM, this, &HandlerRank::onLoginPlatformChanged);
    return true;
}

bool HandlerRank::reset()
{
    // Drops all boards, prize tables, winnings and waiting pop-ups at once, while the
    // subscriptions made in initialize stay. A reference from getRankInfo or another map getter
    // must not be kept across this.
    m_state = State();
    return true;
}

void HandlerRank::requestRankData(RANK_TYPE kind, RANK_DURATION_TYPE duration)
{
    // NONE is -1, which would give server type -1 or 0, and neither is a board.
    if (kind == RANK_TYPE::NONE)
        return;
    m_state.currentKind = kind;
    // SPENT_COINS with WEEKLY gives 2 + 2 * 1 = 4. Kind and server type are set before the answer
    // comes, because the rows read them for their icon and for the player's own score.
    m_state.currentServerType = calculateServerType(kind, duration);
    sendMessage(MsgRankQueryReq::of(static_cast<uint8_t>(m_state.currentServerType)));
}

void HandlerRank::requestRankPrize(RANK_TYPE kind, RANK_DURATION_TYPE duration)
{
    if (kind == RANK_TYPE::NONE)
        return;
    const int32_t serverType = calculateServerType(kind, duration);
    // A received table is served from memory until reset. Testing for the key, not for rows, lets
    // an empty table count as known; a second request before the first answer sends another
    // message.
    if (m_state.prizeTables.contains(serverType))
        dispatchEvent(Event(Event::EVENT_RECEIVE_REWARD_LIST));
    else
        sendMessage(MsgRankQueryRewardReq::of(static_cast<uint8_t>(serverType)));
}

void HandlerRank::requestRankProfile(int64_t playerId, const std::string& name)
{
    m_state.searchName = name;
    sendMessage(MsgRankQueryProfileReq::of(static_cast<uint64_t>(playerId),
                                           static_cast<uint64_t>(HandlerRole::getInstance().getVornId())));
}

const HandlerRank::Rows& HandlerRank::getRankInfo(int32_t serverType) const
{
    return valueOrEmpty(m_state.rows, serverType);
}

const HandlerRank::PrizeTable& HandlerRank::getRankPrizeInfo(int32_t serverType) const
{
    return valueOrEmpty(m_state.prizeTables, serverType);
}

int32_t HandlerRank::getRankPrizeInterval(int32_t serverType) const
{
    const int32_t* minutes = findValue(m_state.prizeIntervals, serverType);
    return minutes ? *minutes : 1;
}

const HandlerRank::Winnings& HandlerRank::getSelfRankReward(int32_t serverType) const
{
    return valueOrEmpty(m_state.winnings, serverType);
}

const HandlerRank::SELF_RANK_DATA_tag& HandlerRank::getSelfRankByRankType(int32_t serverType) const
{
    static constexpr SELF_RANK_DATA_tag kNowhere{SELF_RANK_DATA_tag::kUnranked, SELF_RANK_DATA_tag::kUnranked};
    const auto index = static_cast<size_t>(serverType);
    // The cast turns a negative server type into a huge index, so one comparison covers both ends.
    // Outside the array the answer is rank 1000, which isRanked reports as unranked.
    return index < m_state.selfRanks.size() ? m_state.selfRanks[index] : kNowhere;
}

const HandlerRank::PLAYER_RANK_INFO_tag& HandlerRank::getSelfRankInfo()
{
    // Filled on first use, for as long as the id is 0. Later calls return the same record, whose
    // head is refreshed by onSystemHeadChanged but whose level stays as first read until reset.
    if (PLAYER_RANK_INFO_tag& self = m_state.self; self.playerId == 0) {
        const HandlerRole& role = HandlerRole::getInstance();
        self.playerId = role.getVornId();
        self.level = static_cast<int16_t>(role.getLevel());
        self.headId = role.getSystemHeadId();
    }
    return m_state.self;
}

int32_t HandlerRank::popRankRewardServerType()
{
    // 0 can mean that none waits because server types start at 1.
    if (m_state.pendingPopUps.empty())
        return 0;
    const int32_t serverType = m_state.pendingPopUps.front();
    m_state.pendingPopUps.pop_front();
    return serverType;
}

void HandlerRank::onMsgRankQueryAck(const MsgRankQueryAck& message)
{
    // An answer without a positive time leaves the running countdown alone.
    if (message.secondsToPayout > 0)
        m_state.collectTimer.startup(message.secondsToPayout);

    switch (message.kind) {
    case Kind::Replace:
        // appendRows only adds, so without this the old rows would stay in front of the new ones.
        m_state.rows.erase(message.board);
        appendRows(message);
        LogUtil::debug("receive allInfo RankType = %d vecSize = %d", message.board, message.rows.size());
        break;
    case Kind::Append: appendRows(message); break;
    case Kind::OwnRow: takeOwnRow(message); break;
    default: break;
    }
    // A board can span several messages, and listeners hear of it once, after the last page. Kinds
    // that bring no rows must raise the event as well, or a listener would wait for a page that
    // does not come.
    if (message.lastPage == 1 || endsWithoutRows(message.kind))
        dispatchEvent(Event(Event::EVENT_RECEIVE_RANK_LIST, message.board));
}

void HandlerRank::appendRows(const MsgRankQueryAck& message)
{
    Rows& rows = m_state.rows[message.board];
    for (const MsgRankQueryAck::stInfo& row : message.rows) {
        rows.push_back({static_cast<int64_t>(row.playerId), row.name, row.rank, row.level, row.headId, row.value});
        // Done while storing, so that readers of the rows need no special case for the player.
        personalise(rows.back(), HandlerRole::getInstance().getSystemHeadId());
    }
}

void HandlerRank::takeOwnRow(const MsgRankQueryAck& message)
{
    // Goes through the getter because it fills in the id on first use.
    const auto ownId = static_cast<uint64_t>(getSelfRankInfo().playerId);
    const auto row = std::ranges::find(message.rows, ownId, &MsgRankQueryAck::stInfo::playerId);
    // Without the player's row, or with a board beyond the array, the stored standing stays as it
    // was.
    if (row == message.rows.end() || message.board >= m_state.selfRanks.size())
        return;
    updateSelfRank(row->rank, message.board);
    m_state.selfRanks[message.board].value = row->value;
}

void HandlerRank::updateSelfRank(int32_t rank, size_t serverType)
{
    SELF_RANK_DATA_tag& self = m_state.selfRanks[serverType];
    // An unchanged rank must not touch previousRank, or a repeated message would wipe out the last
    // change: 12 followed by 8 stores 12 as previous, and another 8 keeps it.
    if (self.rank != static_cast<uint32_t>(rank))
        self.previousRank = std::exchange(self.rank, static_cast<uint32_t>(rank));
    self.serverType = static_cast<int32_t>(serverType);
}

void HandlerRank::onMsgRankTopUpdate(const MsgRankTopUpdate& message)
{
    // The index is the server type, so slot 0, which belongs to no board, is skipped. Only ranks
    // come here; the scores keep their values.
    for (size_t serverType = 1; serverType < message.ranks.size(); ++serverType)
        updateSelfRank(message.ranks[serverType], serverType);
    dispatchEvent(Event(Event::EVENT_SELF_RANK_CHANGE));
}

void HandlerRank::onMsgQueryRewardAck(const MsgRankQueryRewardAck& message)
{
    if (message.result != 0)
        return;
    // The interval of a board's first answer is kept, while the table below is replaced by each
    // answer.
    m_state.prizeIntervals.try_emplace(message.board, message.intervalMinutes);
    m_state.prizeTables[message.board] = message.tiers;
    LogUtil::debug("receive RewardInfo RankType = %d vecSize = %d", message.board, message.tiers.size());
    dispatchEvent(Event(Event::EVENT_RECEIVE_REWARD_LIST));
}

void HandlerRank::onMsgRankRewardNotify(const MsgRankRewardNotify& message)
{
    copyServerRewardData(m_state.winnings[message.board], message.rewards);
    LogUtil::debug("self get RewardInfo RankType = %d vecSize = %d", message.board, message.rewards.size());
    dispatchEvent(Event(Event::EVENT_UPDATE_SELF_RANK_REWARD, message.board));
}

void HandlerRank::onMsgRankRewardReceive(const MsgRankRewardReceive& message)
{
    // Queued before the pop-up is announced, so popRankRewardServerType already finds the board. A
    // board can wait here more than once.
    m_state.pendingPopUps.push_back(message.board);
    NotifyPopupMgr::getInstance().addPopupInfo(NotifyPopupMgr::NOTIFY_TYPE::BINGO_RANK_REWARD);
}

void HandlerRank::onMsgRankQueryProfileAck(const MsgRankQueryProfileAck& message)
{
    // Cleared first, so a failed search leaves no figures of the previous player behind. It raises
    // no event either.
    m_state.profile = {};
    if (message.result != 0)
        return LogUtil::debug("HandlerRank search failed!");

    m_state.profile = message.totals;
    Event event(Event::EVENT_NOFITY_PROFILE_INFO);
    event.playerId = static_cast<int64_t>(message.playerId);
    event.headId = message.headId;
    dispatchEvent(event);
}

void HandlerRank::updateMyselfRankInfo(int32_t headId)
{
    // Covers the rows of all stored boards, not just the current one, and changes them in place.
    for (PLAYER_RANK_INFO_tag& row : m_state.rows | std::views::values | std::views::join)
        personalise(row, headId);
}

void HandlerRank::onSystemHeadChanged()
{
    m_state.self.headId = HandlerRole::getInstance().getSystemHeadId();
    updateMyselfRankInfo(m_state.self.headId);
    dispatchEvent(Event(Event::UPDATE_SELE_RANK_HEAD));
}

void HandlerRank::onLoginPlatformChanged()
{
    // Head id 0 makes the player's stored rows show the photo, and personalise also takes the
    // account's display name afresh.
    updateMyselfRankInfo(0);
    dispatchEvent(Event(Event::UPDATE_MYSELF_RANK_LIST_HEAD));
}

/*
 * Plays the server's ranking messages into the handler and checks what each board keeps. Pages of
 * rows are collected until the one marked last, and the list event is raised then. The player's
 * own rank, winnings and prize tables are kept per board by separate messages. The role and
 * message managers are shared by the process, so the tests take their current state into account
 * instead of assuming a fresh one.
 */
#include "game/modules/rank/HandlerRank.h"

#include "game/modules/role/HandlerRole.h"
#include "game/net/IMsgMgr.h"
#include "support/EventLog.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Kind = MsgRankQueryAck::Kind;

namespace {

class HandlerRankTest : public testing::Test {
protected:
    void receivePage(Kind kind, uint8_t last, int16_t rank, uint8_t board = 1)
    {
        MsgRankQueryAck page;
        page.board = board;
        page.kind = kind;
        page.lastPage = last;
        // The player is whoever the role says, which an earlier game in the process may have set.
        const auto own = static_cast<uint64_t>(HandlerRole::getInstance().getVornId());
        // An own row must carry the player's id; any other row gets an id 77 higher, so it cannot
        // be taken for the player's.
        page.rows = {{.playerId = kind == Kind::OwnRow ? own : own + 77, .name = "", .rank = rank}};
        ranks.onMsgRankQueryAck(page);
    }

    RecordingHost host;
    HandlerRank ranks;
};

TEST_F(HandlerRankTest, APagedBoardIsAnnouncedOnceAndAnAnswerWithoutRowsKeepsIt)
{
    EventLog log(ranks, {HandlerRankEvent::EVENT_RECEIVE_RANK_LIST});
    receivePage(Kind::Append, 0, 9);
    // Replace drops the row of rank 9 appended before it, which is why the final list is 1 and 2.
    receivePage(Kind::Replace, 0, 1);
    receivePage(Kind::OwnRow, 0, 40);
    // Board 7 is outside the known boards: the row is discarded, and asking for 7 or -1 later
    // gives an unranked entry.
    receivePage(Kind::OwnRow, 0, 41, 7);
    EXPECT_THAT(log.take(), IsEmpty());
    receivePage(Kind::Append, 1, 2);
    EXPECT_THAT(log.take(), SizeIs(1));
    // This kind ends the query at once, without a last-page mark. The event is raised, but the row
    // of rank 3 does not enter the list.
    receivePage(Kind{2}, 0, 3);
    EXPECT_THAT(log.take(), SizeIs(1));

    using Row = HandlerRank::PLAYER_RANK_INFO_tag;
    EXPECT_THAT(ranks.getRankInfo(1), ElementsAre(Field(&Row::rank, 1), Field(&Row::rank, 2)));
    EXPECT_EQ(ranks.getSelfRankByRankType(1).rank, 40);
    EXPECT_FALSE(ranks.getSelfRankByRankType(7).isRanked());
    EXPECT_FALSE(ranks.getSelfRankByRankType(-1).isRanked());
}

TEST_F(HandlerRankTest, TheSameRankAgainKeepsTheLastChange)
{
    MsgRankTopUpdate update;
    // 15 then 12 is a change, stored as previous 15 and current 12. The second 12 must not shift
    // them, or the previous rank would become 12 and the change would be lost.
    for (const int32_t rank : {15, 12, 12}) {
        update.ranks[2] = rank;
        ranks.onMsgRankTopUpdate(update);
    }
    EXPECT_THAT(ranks.getSelfRankByRankType(2), FieldsAre(15, 12, 0, 2));
}

TEST_F(HandlerRankTest, WinningsAddUpByTypeButABoostKeepsItsId)
{
    MsgRankRewardNotify notice;
    notice.board = 3;
    // Type 1 adds its amounts, 500 + 300 = 800. In type 4 the second number is a boost's id and
    // the third its count, so the id stays at the first one, 2, and the counts add up to 1 + 2 =
    // 3.
    notice.rewards = {{1, 500, 0}, {4, 2, 1}, {1, 300, 0}, {4, 5, 2}};
    ranks.onMsgRankRewardNotify(notice);
    EXPECT_THAT(ranks.getSelfRankReward(3), ElementsAre(FieldsAre(1, 800, 0), FieldsAre(4, 2, 3)));
    ranks.reset();
    EXPECT_THAT(ranks.getSelfRankReward(3), IsEmpty());
}

TEST_F(HandlerRankTest, APrizeTableIsAskedForOnceAndOutlivesARefusal)
{
    MsgRankQueryRewardAck table;
    table.board = 1;
    table.intervalMinutes = 60;
    table.tiers.resize(2);
    ranks.onMsgQueryRewardAck(table);
    // A result other than 0 is a refusal; its empty tiers must not wipe the two received before.
    table.result = 1;
    table.tiers.clear();
    ranks.onMsgQueryRewardAck(table);
    EXPECT_THAT(ranks.getRankPrizeInfo(1), SizeIs(2));
    EXPECT_EQ(ranks.getRankPrizeInterval(1), 60);

    EventLog log(ranks, {HandlerRankEvent::EVENT_RECEIVE_REWARD_LIST});
    // Without a connection, what earlier tests in the process sent is still there.
    const size_t unsentBefore = IMsgMgr::getInstance().getUnsentBytes().size();
    // The table is already there, so the event is raised at once and no request is added to the
    // unsent bytes.
    ranks.requestRankPrize(HandlerRank::RANK_TYPE::BINGOS, HandlerRank::RANK_DURATION_TYPE::DAILY);
    EXPECT_THAT(log.take(), SizeIs(1));
    EXPECT_EQ(IMsgMgr::getInstance().getUnsentBytes().size(), unsentBefore);
}

}  // namespace

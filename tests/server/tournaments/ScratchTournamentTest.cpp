/*
 * Follows a player through the scratch tournament: power that a round costs, lines that win score,
 * targets that pay at a given score, and the ranking paid at the end of the day. Messages do what
 * a player can do, while score and power are also set directly on the server to reach the limits
 * quickly. The tests rely on a new player having 5 power.
 */
#include "server/tournaments/ScratchTournament.h"

#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "server/bingo/Bingo.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int32_t kRoom = 501;

class ScratchTournamentTest : public ServerTest {
protected:
    server::ScratchTournament& tournament() { return server().feature<server::ScratchTournament>(); }

    static MsgScratchInfo query(WireClient& client)
    {
        client.send(MsgScratchQuery{});
        return client.take<MsgScratchInfo>();
    }

    // Returns the result of the purchase, where 0 means accepted.
    static uint32_t buy(WireClient& client, int32_t cards)
    {
        client.send(MsgBuyCard::of(cards));
        return client.take<MsgBuyCardAck>().result;
    }
};

TEST_F(ScratchTournamentTest, PowerIsSpentOnlyOnARoundThatStarts)
{
    WireClient& ann = logIn();
    ann.send(MsgEnterRoom::of(kRoom));
    EXPECT_NE(buy(ann, 3), 0u);
    EXPECT_EQ(buy(ann, 4), 0u);
    EXPECT_EQ(ann.take<MsgScratchState>().power, 4);
    ann.send(MsgLeaveRoom::of(kRoom));
    // The point was taken at the purchase, 5 to 4, and comes back because no round had started.
    EXPECT_EQ(query(ann).power, 5);

    tournament().addPower(ann.player(), -5);
    ann.send(MsgEnterRoom::of(kRoom));
    EXPECT_NE(buy(ann, 4), 0u);
    // With no cash left, the ticket is refused as well and the power stays at 0.
    ASSERT_TRUE(ann.player().charge(server::Reward::cash(ann.player().cash())));
    ann.send(MsgScratchBuyTicketReq{});
    EXPECT_EQ(ann.take<MsgScratchBuyTicketAck>().result, 3u);
    EXPECT_EQ(query(ann).power, 0);
}

TEST_F(ScratchTournamentTest, ALineWinsUnaskedAndNeedsItsCentre)
{
    WireClient& ann = logIn();
    ann.send(MsgEnterRoom::of(kRoom));
    buy(ann, 4);
    server::Room& room = server().feature<server::Bingo>().room(kRoom);
    room.hold();
    room.startRound();
    server::Seat& seat = *room.findSeat(ann.player());
    for (const int32_t column : {0, 1, 3, 4})
        seat.daubAutomatically({0, 2, column});
    // Four daubs and an open centre are no line here: the centre must be daubed like any other
    // cell. Once it is, the bingo comes without a claim from the client.
    EXPECT_THAT(ann.takeAll<MsgBingoAck>(), IsEmpty());
    seat.daubAutomatically({0, 2, 2});
    EXPECT_EQ(ann.take<MsgBingoAck>().result, 0u);
    EXPECT_EQ(ann.take<MsgScratchBingoReward>().score, 100);

    runFor(90);
    EXPECT_THAT(ann.takeAll<MsgScratchEvent>(), SizeIs(3));
    // This round did start, so its point stays spent.
    EXPECT_EQ(query(ann).power, 4);
}

TEST_F(ScratchTournamentTest, ATargetPaysOnceAndTheDaysEndPaysTheRankAndStartsAfresh)
{
    WireClient& ann = logIn();
    const auto claim = [&] {
        ann.send(MsgScratchExtraRewardReq{});
        return ann.take<MsgScratchExtraRewardAck>().result == 0;
    };
    // One point short of the target at 500, to show that the next point decides.
    tournament().addScore(ann.player(), 499);
    EXPECT_FALSE(claim());
    tournament().addScore(ann.player(), 1);
    EXPECT_TRUE(claim());
    EXPECT_FALSE(claim());

    tournament().addScore(ann.player(), 9000);
    // Uses up all the power, so that the 5 seen the next day prove a refill.
    tournament().addPower(ann.player(), -5);
    EXPECT_EQ(query(ann).rank, 1);
    const int32_t cash = ann.player().cash();
    // The player is away when the day ends, so the reward for the rank has to wait for the next
    // login.
    ann.hangUp();
    skipTime(600);
    skipTime(server::World::kSecondsPerDay);

    WireClient& back = logIn();
    EXPECT_EQ(back.take<MsgScratchRankReward>().rank, 1);
    EXPECT_EQ(back.player().cash(), cash + 300);
    const MsgScratchInfo today = query(back);
    EXPECT_EQ(today.score, 0);
    EXPECT_EQ(today.power, 5);
    EXPECT_EQ(today.nextExtraScore, 500);
    // One more login brings no second reward.
    EXPECT_THAT(logIn().takeAll<MsgScratchRankReward>(), IsEmpty());
}

}  // namespace

/*
 * Plays duels between two logged-in clients, or one client and a bot, from the search for an
 * opponent to the payment. Matching, readiness and cancelling go through messages, while bingos
 * are won directly on the server's seats to fix the score. Time is run on after each step because
 * the server acts on its own clock, and the cash of both sides is compared with what they had
 * before.
 */
#include "protocol/DuelMessages.h"
#include "protocol/RoundMessages.h"
#include "server/bingo/Bingo.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int32_t kTier = 2;
constexpr int32_t kStake = 100;
// Less than the two stakes together: of 200 paid in, 180 come back, so the winner gains 80.
constexpr int32_t kPot = 180;

class DuelsTest : public ServerTest {
protected:
    // Needs a player who is seated, since the pointer is followed at once. That holds once a duel
    // has started.
    server::Seat& seatOf(WireClient& client) { return *server().feature<server::Bingo>().seatOf(client.player()); }

    // Also checks that one ready player is not enough: nothing starts in the second before the
    // other reports. The match messages stay unread for the tests.
    void startDuel(WireClient& first, WireClient& second)
    {
        first.send(Msg1v1MatchReq::of(kTier));
        second.send(Msg1v1MatchReq::of(kTier));
        first.send(Msg1v1ReadyReq{});
        runFor(1);
        EXPECT_THAT(first.takeAll<Msg1v1StartAck>(), IsEmpty());
        second.send(Msg1v1ReadyReq{});
        runFor(0.2);
        first.take<Msg1v1StartAck>();
        second.take<Msg1v1StartAck>();
    }
};

TEST_F(DuelsTest, TwoPeopleAtOneStakeMeetAndTheWinnerTakesThePot)
{
    WireClient& ann = logIn("ann");
    WireClient& bob = logIn("bob");
    WireClient& higherStake = logIn("cy");
    const int32_t cash = bob.player().cash();
    higherStake.send(Msg1v1MatchReq::of(kTier + 1));
    startDuel(ann, bob);
    EXPECT_EQ(ann.take<Msg1v1MatchAck>().opponentName, bob.player().name());
    EXPECT_THAT(higherStake.takeAll<Msg1v1MatchAck>(), IsEmpty());
    EXPECT_THAT(seatOf(ann).room().bots(), IsEmpty());

    seatOf(ann).win(0);
    seatOf(ann).win(1);
    runFor(0.2);
    // Two bingos do not settle a duel; the third one does.
    EXPECT_THAT(ann.takeAll<Msg1v1OverAck>(), IsEmpty());
    seatOf(ann).win(2);
    runFor(0.2);

    const auto ids = ann.ids();
    // The client has to hear who won the duel before the round itself is declared over.
    EXPECT_LT(std::ranges::find(ids, Msg1v1OverAck::kId), std::ranges::find(ids, MsgGameOver::kId));
    EXPECT_EQ(ann.take<Msg1v1OverAck>().result, 1);
    EXPECT_GE(ann.take<MsgGameOver>().cashWon, kPot);
    EXPECT_THAT(bob.takeAll<Msg1v1EnemyBingoAck>(), SizeIs(3));
    EXPECT_EQ(bob.take<Msg1v1OverAck>().result, 0);
    EXPECT_EQ(bob.player().cash(), cash - kStake);
}

TEST_F(DuelsTest, WhoeverLeavesLosesEvenWhenAhead)
{
    WireClient& ann = logIn("ann");
    WireClient& bob = logIn("bob");
    const int32_t cash = bob.player().cash();
    startDuel(ann, bob);
    seatOf(ann).win(0);
    ann.send(Msg1v1CancelReq{});
    ann.take<Msg1v1CancelAck>();
    runFor(0.2);
    EXPECT_EQ(bob.take<Msg1v1OverAck>().result, 1);
    // Bob called no bingo and still ends 80 ahead, by 100 paid and 180 received.
    EXPECT_EQ(bob.player().cash(), cash - kStake + kPot);
    EXPECT_LT(ann.player().cash(), cash);
}

TEST_F(DuelsTest, TheStakesGoBackWhenNobodyCallsABingo)
{
    WireClient& ann = logIn("ann");
    WireClient& bob = logIn("bob");
    const int32_t cash = ann.player().cash();
    startDuel(ann, bob);
    server::Room& match = seatOf(ann).room();
    // All the balls come at once and nobody daubs, so the round runs out without a winner and both
    // stakes are returned in full.
    match.draw(match.rules().balls());
    runFor(5);
    ann.take<MsgGameOver>();
    EXPECT_EQ(ann.player().cash(), cash);
    EXPECT_EQ(bob.player().cash(), cash);
}

TEST_F(DuelsTest, ALonePlayerGetsABotAndACancelThatComesTooLateChangesNothing)
{
    WireClient& ann = logIn();
    const int32_t cash = ann.player().cash();
    ann.send(Msg1v1MatchReq::of(99));
    ann.take<Msg1v1CancelAck>();

    ann.send(Msg1v1MatchReq::of(kTier));
    runFor(4);
    // Waiting costs nothing: the stake is not taken while the search goes on. The bot turns up
    // between 4 and 5.2 seconds.
    EXPECT_EQ(ann.player().cash(), cash);
    runFor(1.2);
    EXPECT_GT(ann.take<Msg1v1MatchAck>().opponentHeadId, 0);
    ann.send(Msg1v1CancelReq{});
    // The cancel is acknowledged even though the opponent has been found, but the duel goes on:
    // cards are dealt and the stake is lost in the end.
    ann.take<Msg1v1CancelAck>();
    ann.send(Msg1v1ReadyReq{});
    runFor(0.2);
    EXPECT_THAT(ann.take<MsgCardInfo>().cards, SizeIs(4));

    runFor(280);
    EXPECT_THAT(ann.takeAll<Msg1v1EnemyBingoAck>(), SizeIs(3));
    EXPECT_EQ(ann.take<Msg1v1OverAck>().result, 0);
    EXPECT_EQ(ann.player().cash(), cash - kStake);
}

}  // namespace

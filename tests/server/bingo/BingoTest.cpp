/*
 * Tests the server's bingo rooms through wire clients, with no game client involved. A client
 * enters, buys cards, daubs and claims by message, and the tests read the answers or the player's
 * balance. Some let rounds run by the clock to check countdowns, bots and draws. Others hold the
 * room and decide the cards and numbers themselves, which makes the outcome exact.
 */
#include "server/bingo/Bingo.h"

#include "protocol/MiniGameMessages.h"
#include "protocol/PlayerMessages.h"
#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "server/bingo/RoundPrizes.h"
#include "server/bingo/StarMeter.h"
#include "support/ServerTest.h"

using namespace testing;
using server::Reward;

namespace {

constexpr int32_t kClassic = 1;
constexpr int32_t kPrice = 4;
// Written row by row, so a cell's index is row * 5 + column. The 0 at index 12 is the free centre.
constexpr server::Card::Numbers kCard{1,  16, 31, 46, 61, 2,  17, 32, 47, 62, 3,  18, 0,
                                      48, 63, 4,  19, 34, 49, 64, 5,  20, 35, 50, 65};

class BingoTest : public ServerTest {
protected:
    server::Room& room(int32_t id = kClassic) { return server().feature<server::Bingo>().room(id); }

    // Fails the test if the room refuses; to test a refusal, send the message directly.
    WireClient& enter(const std::string& device = "one", int32_t roomId = kClassic)
    {
        WireClient& client = logIn(device);
        client.send(MsgEnterRoom::of(roomId));
        EXPECT_EQ(client.take<MsgEnterRoomAck>().result, 0u);
        return client;
    }

    // Returns the server's result, where 0 means bought.
    static uint32_t buy(WireClient& client, int32_t cards)
    {
        client.send(MsgBuyCard::of(cards));
        return client.take<MsgBuyCardAck>().result;
    }

    /// In a held round, with `kCard` first.
    WireClient& sitDown(int32_t cards)
    {
        WireClient& client = enter();
        buy(client, cards);
        room().hold();
        // The known card must be queued before the round starts, because starting it deals the
        // cards.
        room().dealNext(kCard);
        room().startRound();
        // Drops what entering and starting have sent, so that a test reads only what it causes
        // itself.
        client.clear();
        return client;
    }

    // Counts on an answer to every daub, refused ones included.
    static uint32_t daub(WireClient& client, int32_t card, int32_t row, int32_t column)
    {
        client.send(MsgMarkNumber::of(card, row, column));
        return client.takeAll<MsgMarkNumberAck>().front().result;
    }

    // Needs `kCard` as the client's first card, as after sitDown. The answer to the claim is left
    // for the test to read.
    void winWithTopRow(WireClient& client)
    {
        room().draw(std::span(kCard).first(5));
        for (int32_t column = 0; column < 5; ++column)
            daub(client, 0, 0, column);
        client.send(MsgBingo::of(0));
    }
};

TEST_F(BingoTest, TheCountDownShortensOnceEveryoneHasCardsAndAWatcherOnlyWatches)
{
    WireClient& one = enter();
    WireClient& two = enter("two");
    ASSERT_EQ(buy(one, 2), 0u);
    // A second purchase for the same round is refused.
    EXPECT_NE(buy(one, 1), 0u);
    runFor(1);
    // The other player has no cards yet, so the countdown is not shortened and no news of it is
    // sent.
    EXPECT_THAT(one.takeAll<MsgRoomState>(), IsEmpty());

    runFor(45);
    EXPECT_THAT(one.take<MsgCardInfo>().cards, SizeIs(2));
    // A watcher sees the same numbers drawn but gets neither a start nor cards.
    EXPECT_EQ(one.take<MsgShowNumber>().balls[0].number, two.take<MsgShowNumber>().balls[0].number);
    EXPECT_THAT(two.ids(), AllOf(Not(Contains(MsgGameStart::kId)), Not(Contains(MsgCardInfo::kId))));

    // With nobody left playing, the one who is waiting with cards does not sit through the bots' round.
    buy(two, 1);
    one.send(MsgLeaveRoom::of(kClassic));
    runFor(0.3);
    EXPECT_EQ(two.takeAll<MsgRoomState>().back().countDown, 10);
    // Just past the 10 seconds announced.
    runFor(10.2);
    EXPECT_THAT(two.takeAll<MsgGameStart>(), SizeIs(1));
}

TEST_F(BingoTest, BotsCallEveryBingoOfARoundLeftToThem)
{
    WireClient& client = enter();
    buy(client, 1);
    // Long enough for the whole round, in which the client never daubs.
    runFor(300);

    std::vector<int32_t> ranks;
    for (const auto& bingo : client.takeAll<MsgBingoByOtherPlayer>())
        ranks.push_back(bingo.rank);
    EXPECT_THAT(ranks, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(client.take<MsgGameOver>().bingoCount, 0);
    for (const auto& state : client.takeAll<MsgRoomState>())
        EXPECT_EQ(state.countDown == 0, state.state == MsgRoomState::State::Running);
}

TEST_F(BingoTest, OnlyACalledNumberOnACardInPlayCanBeDaubed)
{
    WireClient& client = sitDown(2);
    EXPECT_NE(daub(client, 0, 0, 0), 0u) << "not called";
    // 1 and 2 are the first two numbers of the left column. The 2 stays undaubed until the end,
    // where only the false claim can be the reason for refusing it.
    room().draw(std::array<uint8_t, 2>{1, 2});
    EXPECT_EQ(daub(client, 0, 0, 0), 0u);
    // In turn: daubed already, the free centre, a third card where there are two, a negative card,
    // and a column past the last.
    for (const auto [card, row, column] :
         std::vector<_ST_CARD_POS>{{0, 0, 0}, {0, 2, 2}, {2, 0, 0}, {-1, 0, 0}, {0, 0, 5}})
        EXPECT_NE(daub(client, card, row, column), 0u) << card << row << column;

    client.send(MsgBingo::of(0));
    EXPECT_NE(client.take<MsgBingoAck>().result, 0u);
    EXPECT_NE(daub(client, 0, 1, 0), 0u) << "a false claim has killed the card";
}

TEST_F(BingoTest, ABingoIsPaidOnceAndTheTotalsComeBeforeTheEnd)
{
    WireClient& client = sitDown(1);
    const server::Profile before = client.player().profile();
    winWithTopRow(client);
    // The same bingo claimed again: it gets no answer of its own and no second payment.
    client.send(MsgBingo::of(0));
    runFor(0.2);

    const auto ids = client.ids();
    const auto end = std::ranges::find(ids, MsgGameOver::kId);
    // Only the messages ahead of MsgGameOver are looked at, and their order among themselves does
    // not matter.
    EXPECT_THAT(std::vector(ids.begin(), end), IsSupersetOf({MsgBingoAck::kId, MsgNotifyPlayerLevelup::kId,
                                                             MsgMiniGameBingoTimes::kId, MsgUpdatePlayerInfo::kId}));
    EXPECT_THAT(client.takeAll<MsgBingoAck>(), SizeIs(1));
    const auto result = client.take<MsgGameOver>();
    EXPECT_THAT(result.bingoRanks, ElementsAre(1));
    EXPECT_GE(result.coinsWon, 500);
    EXPECT_EQ(client.player().coins(), before.coins + result.coinsWon);
    EXPECT_EQ(client.player().cash(), before.cash + result.cashWon);
    EXPECT_EQ(server::StarMeter::stars(client.player(), kClassic), 1);
}

TEST_F(BingoTest, ChestsAndPicksArePaidOnceAndAPickNotMadeIsNotLost)
{
    WireClient& client = sitDown(2);
    // Drawn in this order by the two picks that the two bingos earn.
    for (const int64_t coins : {11, 22})
        server().feature<server::RoundPrizes>().drawNext(Reward::coins(coins));
    server::Seat& seat = *room().findSeat(client.player());
    seat.winnings().chests = 2;
    seat.win(0);
    seat.win(1);
    runFor(0.2);

    // The first request settles the chests, so the second finds nothing left.
    for (const uint32_t expected : {0u, 1u}) {
        client.send(MsgBoxRewardReq{});
        EXPECT_EQ(client.take<MsgBoxRewardAck>().result, expected);
    }
    const int64_t coins = client.player().coins();
    // Slot 5 is refused, slot 3 pays, and the same slot does not pay twice.
    for (const auto [slot, expected] : {std::pair{5, 1u}, {3, 0u}, {3, 1u}}) {
        client.send(MsgCardRewardReq::of(slot));
        EXPECT_EQ(client.take<MsgCardRewardAck>().result, expected);
    }
    EXPECT_EQ(client.player().coins(), coins + 11);

    buy(client, 1);
    room().startRound();
    // The pick left open is paid when the next round starts: 11 + 22 = 33. The card bought in
    // between costs cash, not coins.
    EXPECT_EQ(client.player().coins(), coins + 33);
}

TEST_F(BingoTest, CardsAreRefundedOnlyWhenTheirRoundNeverHappens)
{
    WireClient& client = sitDown(3);
    const int32_t cash = client.player().cash();
    // Entering again takes the player out of the running round, and its three cards are lost.
    client.send(MsgEnterRoom::of(kClassic));
    client.take<MsgEnterRoomAck>();
    EXPECT_EQ(client.player().cash(), cash) << "whoever walks out forfeits";

    buy(client, 2);
    EXPECT_EQ(client.player().cash(), cash - 2 * kPrice);
    client.hangUp();
    // The server stops before the round of these two cards has begun, so their price of 8 must be
    // back at the next log-in.
    servers.stop();
    EXPECT_EQ(logIn("one").player().cash(), cash);
}

TEST_F(BingoTest, ALockedRoomAndAnUnpaidOrImpossiblePurchaseAreRefused)
{
    servers.options.rulesPatch = R"({"accounts": {"veteran": {"level": 1, "cash": 7}}})";
    WireClient& client = enter();
    for (const int32_t roomId : {801, 502, 77}) {
        client.send(MsgEnterRoom::of(roomId));
        EXPECT_NE(client.take<MsgEnterRoomAck>().result, 0u) << roomId;
    }
    // Two cards cost 8, one more than the 7 at hand.
    EXPECT_EQ(buy(client, 2), 2u);
    // A negative count is not just refused: it ends the connection.
    client.send(MsgBuyCard::of(-1));
    EXPECT_FALSE(client.isConnected());
    EXPECT_THAT(server().takeDrops(), SizeIs(1));
}

TEST_F(BingoTest, OthersHearOfABingoAndOfChatUnderItsSendersOwnName)
{
    WireClient& other = enter("two");
    buy(other, 1);
    // The round will deal to two players, while sitDown queues `kCard` only once. With a second
    // one queued, the client gets it whichever of them is dealt first.
    room().dealNext(kCard);
    WireClient& client = sitDown(1);

    // The id and name sent here are false; the server must put the sender's own in their place.
    client.send(MsgTalk::of(999, 1, "Impostor", "hello"));
    const auto line = other.take<MsgTalk>();
    EXPECT_EQ(line.text, "hello");
    EXPECT_EQ(line.name, client.player().name());
    EXPECT_EQ(line.playerId, static_cast<uint64_t>(client.playerId));
    EXPECT_THAT(client.takeAll<MsgTalk>(), IsEmpty());

    winWithTopRow(client);
    runFor(0.2);
    EXPECT_EQ(other.take<MsgBingoByOtherPlayer>().playerId, line.playerId);
    // The winner had a single card and is done, though the round is still running.
    EXPECT_THAT(client.takeAll<MsgGameOver>(), SizeIs(1));
    EXPECT_THAT(other.takeAll<MsgGameOver>(), IsEmpty()) << "the round goes on for whoever still has a card";
}

TEST_F(BingoTest, MegaDrawsFiveAtOnceAndNineGridOnlyItsOwnNumbers)
{
    WireClient& mega = enter("one", 801);
    WireClient& nine = enter("two", 802);
    buy(mega, 1);
    buy(nine, 1);
    runFor(70);
    EXPECT_THAT(mega.take<MsgShowNumber>().balls, SizeIs(5));

    const auto inBIG = AllOf(Ge(1), Le(60), Not(AllOf(Ge(31), Le(45))));
    for (const auto& draw : nine.takeAll<MsgShowNumber>())
        EXPECT_THAT(draw.balls[0].number, inBIG);
    server::Card card{nine.take<MsgCardInfo>().cards[0].numbers};
    // Nine of the 25 cells carry a number.
    EXPECT_EQ(std::ranges::count(card.numbers, 0), 16);
    // Indexes 0, 5 and 10 fill a column. 10 and 11 begin a row, which 12 then completes.
    card.daubed.set(0).set(5).set(10).set(11);
    EXPECT_FALSE(room(802).rules().isBingo(card, 0)) << "a column does not count";
    card.daubed.set(12);
    EXPECT_TRUE(room(802).rules().isBingo(card, 0));
}

}  // namespace

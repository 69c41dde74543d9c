/*
 * Plays the rooms that have rules of their own and checks what reaches the player: tickets, cash,
 * eggs and drawn numbers. Cards are bought by messages, as a client does it, while rounds are
 * started on the server's own room object, where the tests then daub cells or skip time. The path
 * of the water is checked on a bare card without a server.
 */
#include "protocol/EasterMessages.h"
#include "protocol/JackpotMessages.h"
#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "server/bingo/Bingo.h"
#include "server/rooms/FishRoom.h"
#include "server/rooms/JackpotRoom.h"
#include "support/ServerTest.h"

using namespace testing;

namespace {

constexpr int32_t kEaster = 804;
constexpr int32_t kJackpot = 806;

class SpecialRoomsTest : public ServerTest {
protected:
    server::Room& room(int32_t id) { return server().feature<server::Bingo>().room(id); }

    // Leaves the answers unread, so that a test can take the one that it is about.
    static void buy(WireClient& client, int32_t roomId, int32_t cards)
    {
        client.send(MsgEnterRoom::of(roomId));
        client.send(MsgBuyCard::of(cards));
    }
};

TEST(FishRoomTest, WaterRunsSidewaysAndDownButNeitherUpNorDiagonally)
{
    // Rows run from the top, and x is a daubed cell. The fourth picture fails only because its
    // path would have to climb: down the first column, right along the fourth row, then up the
    // third column to get across to the last.
    const std::pair<std::string_view, bool> cases[] = {
        {"x.... xxxxx ....x xxxxx x....", true},  {"..x.. ..x.. ..x.. ..x.. .....", false},
        {"x.... .x... ..x.. ...x. ....x", false}, {"x.... x.xxx x.x.x xxx.x ....x", false},
        {"....x x...x x.... x.... x....", false}, {"..... xxxxx xxxxx xxxxx xxxxx", false},
    };
    for (const auto& [picture, saved] : cases) {
        server::Card card;
        // The division skips the spaces between rows: cell 5 reads character 6, and cell 24 reads
        // character 28, the last one.
        for (size_t cell = 0; cell < card.daubed.size(); ++cell)
            card.daubed[cell] = picture[cell + cell / 5] == 'x';
        EXPECT_EQ(server::FishRoom::waterReachesFish(card), saved) << picture;
    }
}

TEST_F(SpecialRoomsTest, ATicketIsTakenBeforeCashAndComesBackWithoutGrowingThePool)
{
    WireClient& client = logIn();
    const int32_t cash = client.player().cash();
    const int32_t pool = server().feature<server::JackpotRoom>().pool();
    client.player().pay({RewardType::JackpotTicket, 0, 1});
    client.clear();

    buy(client, kJackpot, 4);
    EXPECT_EQ(client.take<MsgJackpotState>().tickets, 0);
    client.send(MsgLeaveRoom());
    EXPECT_EQ(client.take<MsgJackpotState>().tickets, 1);
    EXPECT_EQ(client.player().cash(), cash);
    EXPECT_EQ(server().feature<server::JackpotRoom>().pool(), pool);

    buy(client, kJackpot, 1);
    EXPECT_FALSE(client.isConnected());
    EXPECT_THAT(server().takeDrops(), SizeIs(1));
}

TEST_F(SpecialRoomsTest, BoostsCanReachOnlyTheTopRowOfTheJackpotCard)
{
    WireClient& client = logIn();
    const int32_t cash = client.player().cash();
    buy(client, kJackpot, 4);
    client.take<MsgBuyCardAck>();
    room(kJackpot).startRound();
    EXPECT_EQ(client.player().cash(), cash - 48);
    // One card offers only its five top cells and the other three offer 24 each: 5 + 72 = 77.
    EXPECT_THAT(room(kJackpot).seats().front().openCells(), SizeIs(5 + 3 * 24));
}

TEST_F(SpecialRoomsTest, BotsUseUpTheBingosOfEveryRoomNeitherTooSoonNorTooLate)
{
    WireClient& client = logIn();
    for (int32_t id = 803; id <= 807; ++id) {
        buy(client, id, 4);
        ASSERT_EQ(client.take<MsgBuyCardAck>().result, 0u) << id;
        room(id).startRound();
        while (room(id).isRunning())
            skipTime(room(id).settings().drawInterval);
        // The loop ends only when the room ends its round, so the count is how long the round
        // lasted: 21 to 64 numbers pass.
        EXPECT_THAT(client.takeAll<MsgShowNumber>(), SizeIs(AllOf(Gt(20), Lt(65)))) << id;
        client.send(MsgLeaveRoom());
        client.clear();
    }
}

TEST_F(SpecialRoomsTest, OnlyAColumnWinsEggsAndTheyArePaidOnceEvenIfNeverOpened)
{
    servers.options.rulesPatch = R"({"easterRoom": {"prizes": [{"type": 2, "count": 7}], "festivalFactor": 1}})";
    WireClient& client = logIn();
    buy(client, kEaster, 1);
    client.take<MsgBuyCardAck>();
    room(kEaster).startRound();
    server::Seat& seat = room(kEaster).seats().front();
    for (int32_t column = 0; column < 5; ++column)
        seat.daubAutomatically({0, 0, column});
    // The full top row has won nothing. The four daubs below it then complete column 2.
    EXPECT_TRUE(seat.hasCardInPlay());
    for (int32_t row = 1; row < 5; ++row)
        seat.daubAutomatically({0, row, 2});
    runFor(0.2);
    EXPECT_EQ(client.take<MsgGameOver>().easterEggs, 3);

    const int32_t cash = client.player().cash();
    WireClient& later = logIn();
    later.send(MsgEasterEggRewardReq());
    EXPECT_NE(later.take<MsgEasterEggRewardAck>().result, 0u);
    // The request was refused, yet the three eggs have brought 3 * 7 = 21 in cash, so they were
    // paid without it.
    EXPECT_EQ(later.player().cash(), cash + 3 * 7);
}

}  // namespace

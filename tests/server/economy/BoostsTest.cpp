/*
 * Checks boosts in the lobby, where spins and upgrades change the stock, and in a round, where a
 * gauge releases them. The lobby tests patch the account's coins so that prices show in the
 * balance. The round tests run sitDown, then fillGauge, then fire, and play joins the three and
 * returns the struck cells, which daub can then mark. The helpers share one client and its seat,
 * so sitDown has to come before any daubing or firing.
 */
#include "server/economy/Boosts.h"

#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "server/Player.h"
#include "server/bingo/Bingo.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using server::PropId;
using testing::IsEmpty;
using testing::SizeIs;
using Gauge = MsgPropTriggerProgress;

namespace {

// Adds up boosts of every kind, so that a test need not know which kinds a spin hands out.
int32_t total(const server::Player& player)
{
    int32_t sum = 0;
    for (const auto& [id, count] : player.state<server::OwnedProps>().counts)
        sum += count;
    return sum;
}

using BoostShopTest = ServerTest;

TEST_F(BoostShopTest, TheFirstSpinIsFreeAndTheNextFreeOneIsAnnounced)
{
    servers.options.rulesPatch = R"({"accounts": {"veteran": {"coins": 700}}, "boosts": {"freeSpinSeconds": 5}})";
    WireClient& client = logIn();
    const int32_t stock = total(client.player());
    EXPECT_EQ(client.take<MsgUpdateFreebuyTime>().freeBuys, 1);
    const auto spin = [&](int16_t way) {
        client.send(MsgPropBuyReq::of(way));
        return client.take<MsgPropBuyAck>().result;
    };

    // Way 2 is refused and must not use up the free spin: the next spin still costs nothing, and
    // the coins stay at 700.
    EXPECT_NE(spin(2), 0);
    EXPECT_EQ(spin(1), 0);
    EXPECT_EQ(client.player().coins(), 700);
    const auto wait = client.take<MsgUpdateFreebuyTime>();
    EXPECT_EQ(wait.freeBuys, 0);
    // With no free spin left this one costs 500, from 700 to 200, and the one after it is refused
    // because 200 cannot pay for it.
    EXPECT_EQ(spin(1), 0);
    EXPECT_NE(spin(1), 0);
    EXPECT_EQ(client.player().coins(), 200);
    EXPECT_EQ(total(client.player()), stock + 6);
    EXPECT_THAT(client.takeAll<MsgPropDataUpdate>(), IsEmpty()) << "the client would count them twice";

    runFor(wait.secondsToNextFreeBuy + 1);
    EXPECT_EQ(client.take<MsgUpdateFreebuyTime>().freeBuys, 1);
}

TEST_F(BoostShopTest, UpgradesGoInTurnAtTheirTermsAndAreKept)
{
    servers.options.rulesPatch = R"({"accounts": {"veteran": {"coins": 2600, "level": 4}}})";
    WireClient& client = logIn();
    const auto upgrade = [&](int32_t id) {
        client.send(MsgPropUplevReq::of(id));
        return client.take<MsgPropUplevAck>();
    };

    EXPECT_EQ(upgrade(2).result, 1) << "not its turn";
    // The turn goes round: id 1 gives 2, and id 5 gives 5 % 5 + 1 = 1. Together the five upgrades
    // take 2500 of the 2600 coins, which leaves the 100 checked below.
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_EQ(upgrade(id).nextUpgradeId, id % 5 + 1);
    EXPECT_EQ(upgrade(1).result, 3) << "needs level 5";
    client.send(MsgSpecialLevelUpReq::of(1003));
    EXPECT_EQ(client.take<MsgSpecialLevelUpAck>().result, 2) << "too poor";
    EXPECT_EQ(client.player().coins(), 100);

    client.hangUp();
    servers.stop();
    // Logs in after the stop, so the levels and counts can only come from what was saved.
    const auto kept = logIn().take<MsgPropDataInit>().boosts;
    ASSERT_THAT(kept, SizeIs(5));
    EXPECT_EQ(kept[1].level, 2);
    EXPECT_EQ(kept[1].count, 3) << "the starting stock is given once";
}

/// One player with two cards in a room that the test conducts.
class BoostRoundTest : public ServerTest {
protected:
    // Replaces the whole stock with one boost, so that a single shot empties it. The stock and
    // levels are set before the player enters, and the room is held so that no round starts until
    // the test says so.
    void sitDown(PropId owned, const server::PropLadder::Levels& levels = {})
    {
        client = &logIn();
        auto& props = client->player().edit<server::OwnedProps>();
        props.counts = {{static_cast<int32_t>(owned), 1}};
        props.levels = levels;
        room().hold();
        client->send(MsgEnterRoom::of(1));
        client->send(MsgBuyCard::of(2));
        // Clearing comes before the round starts: what the start itself sends, such as hidden
        // treasure, must still be there for the test to take.
        client->clear();
        room().startRound();
    }

    server::Room& room() { return server().feature<server::Bingo>().room(1); }
    // Dereferences the result of the search, so it may be called only while the player has a seat
    // in room 1.
    server::Seat& seat() { return *room().findSeat(client->player()); }

    // Draws the very number that lies on the cell and then marks it, so a test can daub whichever
    // cell it likes without waiting for the draw.
    void daub(const _ST_CARD_POS& cell)
    {
        room().draw(std::array{seat().cards()[cell.card].numbers[server::Card::cellAt(cell.row, cell.column)]});
        client->send(MsgMarkNumber::of(cell.card, cell.row, cell.column));
    }

    void fillGauge()
    {
        // Three daubs fill the gauge. The open cells are read again each time because a daubed
        // cell leaves the list, so front() is a new cell on every pass.
        for (int daubs = 0; daubs < 3; ++daubs)
            daub(seat().openCells().front());
    }

    MsgPropTriggerAck fire()
    {
        client->send(MsgPropTriggerReq());
        return client->take<MsgPropTriggerAck>();
    }

    /// The cells that the boost strikes.
    std::vector<_ST_CARD_POS> play(PropId boost)
    {
        sitDown(boost);
        fillGauge();
        return fire().cells;
    }

    // Null until sitDown sets it. The fixture does not own the client; it only points at the one
    // that logIn returned.
    WireClient* client = nullptr;
};

TEST_F(BoostRoundTest, TheGaugeChargesFiresCoolsDownAndWaitsForAPurchase)
{
    sitDown(PropId::FreeDaub);
    EXPECT_NE(fire().result, 0);
    fillGauge();
    const Gauge ready = client->takeAll<Gauge>().back();
    EXPECT_EQ(ready.kind, Gauge::Kind::Ready);
    EXPECT_EQ(ready.value, 1);

    const size_t open = seat().openCells().size();
    EXPECT_THAT(fire().cells, SizeIs(2));
    EXPECT_EQ(seat().openCells().size(), open - 2);
    EXPECT_EQ(total(client->player()), 0);
    // The shot has emptied the gauge and used the only boost, so a second one is refused.
    EXPECT_NE(fire().result, 0);

    fillGauge();
    // The single message is the one that began the cool-down. Had any of the three daubs charged
    // the gauge, there would be more. Its value is the time to wait in seconds.
    const std::vector<Gauge> cooling = client->takeAll<Gauge>();
    ASSERT_THAT(cooling, SizeIs(1)) << "nothing charges a gauge that is cooling down";
    runFor(cooling[0].value + 0.1);
    fillGauge();
    EXPECT_EQ(client->takeAll<Gauge>().back().value, 0) << "ready, but with no boost";
    EXPECT_NE(fire().result, 0);

    // The gauge was already full, so the purchase alone makes it usable: the shot below works
    // without another three daubs.
    client->send(MsgPropBuyReq::of(1));
    EXPECT_NE(client->take<Gauge>().value, 0);
    EXPECT_EQ(fire().result, 0);
}

TEST_F(BoostRoundTest, CoinsPayWhenTheirCellIsDaubed)
{
    const auto cells = play(PropId::CoinDrop);
    ASSERT_THAT(cells, SizeIs(2));
    EXPECT_EQ(seat().winnings().coins, 0);
    daub(cells[0]);
    EXPECT_EQ(client->take<MsgPropEventNotify>().amount, 60);
    EXPECT_EQ(seat().winnings().coins, 60);

    // A new login in the middle of the round is told only of the mark still to be daubed, since
    // the first has paid, and of the cool-down that is still running.
    WireClient& restarted = logIn();
    const auto marks = restarted.takeAll<MsgMarkItemAck>();
    ASSERT_THAT(marks, SizeIs(1));
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_EQ((_ST_CARD_POS{marks[0].card, marks[0].row, marks[0].column}), cells[1]);
    EXPECT_EQ(restarted.take<Gauge>().kind, Gauge::Kind::CoolingDown);
}

TEST_F(BoostRoundTest, DoubleExperienceAddsToTheDaubs)
{
    daub(play(PropId::DoubleExperience).at(0));
    // Four daubs count: three that filled the gauge and one on the struck cell. The boost adds its
    // 6 once, on top of them.
    EXPECT_EQ(seat().winnings().experience, 4 * room().settings().daubExperience + 6);
}

TEST_F(BoostRoundTest, DoublePayoutDoublesOnlyTheCardWhoseMarkWasDaubed)
{
    daub(play(PropId::DoublePayout).at(1));
    seat().win(0);
    seat().win(1);
    // Card 0 wins first and gets the plain sum for rank 1. Card 1 held the daubed mark, so its sum
    // for rank 2 is doubled.
    EXPECT_EQ(seat().winnings().coins, seat().coinsForRank(1) + 2 * seat().coinsForRank(2));
}

TEST_F(BoostRoundTest, InstantBingoWinsOneCard)
{
    const auto cells = play(PropId::InstantBingo);
    ASSERT_THAT(cells, SizeIs(1));
    daub(cells[0]);
    EXPECT_TRUE(seat().cards()[cells[0].card].wonByBoost);
    EXPECT_THAT(client->takeAll<MsgBingoAck>(), SizeIs(1));
}

TEST_F(BoostRoundTest, PowerUpsHideTreasurePayForLuckAndShortenTheCoolDown)
{
    servers.options.rulesPatch = R"({"boosts": {"powerUps": {"props": [
        {"id": 1000, "strengths": [{"first": 100}, {"first": 40}]}, {"id": 1002, "strengths": [{"first": 100}]},
        {"id": 1001, "strengths": [{"first": 1000}, {"first": 2}]}, {"id": 1003, "strengths": [{"first": 100}, {"first": 7}]},
        {"id": 1004, "strengths": [{"first": 50}]}]}}})";
    sitDown(PropId::CoinDrop, {{1000, 1}, {1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}});
    const auto hidden = client->takeAll<MsgSpecialReward>();
    ASSERT_THAT(hidden, SizeIs(4));
    for (const MsgSpecialReward& treasure : hidden)
        daub(treasure.cells.at(0));
    // Two treasures of 40 coins and two chests make up the four. These cells pay their treasure
    // alone, so the sums for luck below count only the remaining cells.
    EXPECT_EQ(seat().winnings().coins, 80);
    EXPECT_EQ(seat().winnings().chests, 2);

    int32_t sevens = 0;
    // Copied before the loop, because each daub changes the seat's open cells.
    const auto rest = seat().openCells();
    for (const _ST_CARD_POS& cell : rest) {
        const int number = seat().cards()[cell.card].numbers[server::Card::cellAt(cell.row, cell.column)];
        // A 7 anywhere in the number counts, as in 7, 17 or 70. Such a cell pays 7 coins and any
        // other pays 2 cash: with 3 sevens among 10 cells that is 21 coins and 14 cash.
        sevens += std::to_string(number).find('7') != std::string::npos;
        daub(cell);
    }
    // Without a single seven the check of the coins would pass and prove nothing.
    ASSERT_GT(sevens, 0);
    EXPECT_EQ(seat().winnings().coins, 80 + 7 * sevens);
    EXPECT_EQ(seat().winnings().cash, 2 * (std::ssize(rest) - sevens));
    fire();
    EXPECT_EQ(client->takeAll<Gauge>().back().value, 6);
}

}  // namespace

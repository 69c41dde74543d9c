/*
 * Checks the slot machines at three levels: the evaluation of a given window of icons, the
 * long-run return of each machine, and whole spins that a client asks for by message. Tests of
 * whole spins mostly force the window beforehand, so that the win is known, and then compare the
 * messages and the balance. Free spins and bonus games are kept by the server between requests,
 * which is why some tests log in or enter the theme again midway.
 */
#include "server/slots/Slots.h"

#include "protocol/PlayerMessages.h"
#include "protocol/SlotMessages.h"
#include "server/features/Levels.h"
#include "server/mini_games/MiniGames.h"
#include "server/mini_games/SimulatedPlayer.h"
#include "server/slots/SlotSimulation.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Neighbouring columns share no icon: the first holds only 1 and 2, the second only 3 and 4. So no
// line can start with two alike, whatever its path, and the window pays nothing on any number of
// lines.
constexpr std::string_view kNothing = "13131 24242 13131";

class SlotsTest : public ServerTest {
protected:
    Slots& slots() { return server().feature<Slots>(); }

    // Logs in anew on each call and drops the answers to entering, so that a test sees only what
    // follows.
    WireClient& sitDown(int32_t themeId)
    {
        WireClient& client = logIn();
        client.send(MsgSlotEnterThemeReq::of(themeId));
        client.clear();
        return client;
    }
};

TEST_F(SlotsTest, PaysRunsFromTheLeftOnActiveLines)
{
    struct Case {
        const char* what;
        const char* rows;
        int32_t lines;
        int64_t coins = 0;
        int64_t gems = 0;
        int32_t freeSpins = 0;
        int64_t bonusStake = 0;
    };
    // Rows are given from the top, and the first line is the middle row. Each case bets 10 a line,
    // so five T pay 500 times the bet and three B give a bonus stake of 20 times the bet. Scatters
    // and gems count wherever they stand: the four S lie in the top and bottom rows, off the one
    // line played.
    const Case cases[] = {
        {"five of the best", "12341 TTTTT 23412", 1, 5000},
        {"a pair of the best", "12341 TT121 23412", 1, 50},
        {"a run that does not start at the left", "12341 5TTTT 23412", 1},
        {"a line that is not played", "TTTTT 12341 23412", 1},
        {"wilds inside a run", "12341 8W8W1 23412", 1, 750},
        {"leading wilds take the better run", "12341 WWWW1 23412", 1, 1000},
        {"a wild is no bonus icon", "12341 BWB12 23412", 1},
        {"bonus icons on a line", "12341 BBB12 23412", 1, 0, 0, 0, 200},
        {"four scatters", "S2S41 34512 2S41S", 1, 0, 0, 10},
        {"three gems", "G3G3G 24242 13131", 25, 0, 3},
    };
    const SlotMachine& machine = slots().rules().machines.at("fruit");
    for (const Case& test : cases) {
        const SpinOutcome outcome = machine.evaluate(ReelWindow::parse(test.rows), {test.lines, 10});
        EXPECT_EQ(std::tuple(outcome.coins, outcome.gems, outcome.freeSpins, outcome.bonusStake),
                  std::tuple(test.coins, test.gems, test.freeSpins, test.bonusStake))
            << test.what;
    }
}

// A coarse guard against a slip in the rules; the benchmark plays a million spins.
TEST_F(SlotsTest, EveryMachineReturnsMostOfWhatItTakes)
{
    const MiniGameRules& games = server().feature<MiniGames>().rules();
    for (const auto& [name, machine] : slots().rules().machines) {
        // A fixed seed for each machine makes the result repeatable and independent of the order
        // of the machines.
        Random random(1);
        // The theme that uses the machine tells which mini game its bonus icons lead to; the
        // winnings of that game are part of the return.
        const int32_t miniGame = std::ranges::find(slots().rules().themes, name, &SlotTheme::machine)->miniGame;
        const auto play = [&](int64_t stake) { return SimulatedPlayer().play(games, miniGame, stake, random); };
        // Passes from 0.89 to 1.01, a wide band because 20000 spins still scatter.
        EXPECT_NEAR(SlotSimulation::run(machine, 20000, play, random).returnToPlayer, 0.95, 0.06) << name;
    }
}

TEST_F(SlotsTest, ASpinIsToldInTheOrderThatTheClientNeeds)
{
    WireClient& client = sitDown(1002);
    const int64_t before = client.player().coins();
    // The 3 breaks the run of T in the middle row, and the W stands right above it in the same
    // column.
    slots().forceSpin("12W41 TT3TT 23412");
    client.send(MsgSlotSpinReq::of(1002, 1, 10));

    EXPECT_THAT(client.ids(), ElementsAre(1010, 2013, 2034, 2015, 2005, 2014));
    // The balance that is told here lacks only the bet. The win comes with the answer to the spin,
    // although the server has already added it.
    EXPECT_EQ(client.take<MsgUpdatePlayerInfo>().coins, before - 10);
    EXPECT_EQ(client.take<MsgSlotSpinAck>().coinsWon, 7500);
    EXPECT_EQ(client.player().coins(), before - 10 + 7500);
}

TEST_F(SlotsTest, FreeSpinsRepeatTheirWagerAndOutliveTheSession)
{
    WireClient& first = sitDown(1001);
    slots().forceSpin("S3S3S 24242 13131");
    first.send(MsgSlotSpinReq::of(1001, 1, 1));
    const int64_t before = first.player().coins();

    WireClient& client = logIn();
    client.send(MsgSlotEnterThemeReq::of(1001));
    EXPECT_EQ(client.take<MsgSlotEnterThemeAck>().freeSpinsLeft, 5);
    for (int spin = 0; spin < 5; ++spin) {
        // The request names 25 lines at 50, but the spin that won the free ones was 1 line at 1.
        // Only the middle row counts, where three 1 pay 10, so five spins make 50. Had the request
        // been obeyed, the rows of T would have paid far more.
        slots().forceSpin("TTTTT 11124 TTTTT");
        client.send(MsgSlotSpinReq::of(1001, 25, 50));
    }
    const auto sum = client.take<MsgSlotFreespinEnd>();
    EXPECT_EQ(std::pair(int{sum.spinsPlayed}, sum.coinsWon), std::pair(5, 50));
    EXPECT_EQ(client.player().coins(), before + 50);
}

TEST_F(SlotsTest, ABonusGameHoldsTheReelsUntilItIsSettledOnce)
{
    WireClient& client = sitDown(1001);
    Player& player = client.player();
    slots().forceSpin("12341 BBB12 23412");
    client.send(MsgSlotSpinReq::of(1001, 1, 10));
    client.clear();

    client.send(MsgSlotSpinReq::of(1001, 1, 10));
    EXPECT_NE(client.take<MsgSlotSpinAck>().result, 0);
    client.send(MsgSlotEnterThemeReq::of(1001));
    EXPECT_THAT(client.ids(), ElementsAre(2019, 2009, 2005));
    // The bonus game belongs to the theme where it was won, so another theme has none due.
    EXPECT_FALSE(slots().dueBonusGame(player, 1002));
    ASSERT_EQ(slots().dueBonusGame(player, 1001)->stake, 200);

    const int64_t before = player.coins();
    EXPECT_EQ(slots().settleBonusGame(player, 1001, 900), 0);
    // The second settlement must add nothing: the balance below grows by 900, not 1800.
    slots().settleBonusGame(player, 1001, 900);
    EXPECT_EQ(player.coins(), before + 900);
    client.send(MsgSlotSpinReq::of(1001, 1, 10));
    EXPECT_EQ(client.take<MsgSlotSpinAck>().result, 0);
}

TEST_F(SlotsTest, LevelsOpenThemesAndBetsAndNothingIsPlayedBefore)
{
    // Set before the first login, so that the player starts without the levels that open themes
    // and bets.
    servers.options.veteran = false;
    WireClient& client = sitDown(1001);
    client.send(MsgSlotEnterThemeReq::of(1003));
    EXPECT_NE(client.take<MsgSlotEnterThemeAck>().result, 0);

    server().feature<Levels>().raiseTo(client.player(), 10);
    EXPECT_EQ(client.take<MsgSlotThemeLockUp>().themeId, 1003);
    EXPECT_THAT(client.take<MsgSlotBetInfo>().bets, ElementsAre(1, 5, 10, 50, 100));

    slots().forceSpin(kNothing);
    client.send(MsgSlotSpinReq::of(1001, 25, 100));
    EXPECT_THAT(server().takeDrops(), IsEmpty());
    // One line too many, no line, a negative bet and a bet that is not on offer. Each is sent from
    // a new login and must cause exactly one drop.
    for (const auto& [lines, bet] : {std::pair{26, 1}, {0, 1}, {25, -10}, {25, 7}}) {
        sitDown(1001).send(MsgSlotSpinReq::of(1001, lines, bet));
        EXPECT_EQ(server().takeDrops().size(), 1u) << lines << " x " << bet;
    }
}

}  // namespace

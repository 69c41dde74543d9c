/*
 * Checks the mini games that a player earns with stars. One test plays the rules thousands of
 * times without a server to measure the payout; others follow a game over the wire from the stars
 * through entering, playing and leaving, or through a new login. The last one drives a single game
 * object with times of its own.
 */
#include "server/mini_games/MiniGames.h"

#include "protocol/SlotMessages.h"
#include "server/bingo/StarMeter.h"
#include "server/mini_games/SimulatedPlayer.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using enum MiniGameType;
using namespace server;

namespace {

constexpr int32_t kRoom = 1;

class MiniGamesTest : public ServerTest {
protected:
    void giveStars(WireClient& client, int32_t count)
    {
        server().feature<StarMeter>().addStars(client.player(), kRoom, count);
    }

    static MsgMiniGameEnterAck enter(WireClient& client, int32_t themeId = kRoom)
    {
        client.send(MsgMiniGameEnterReq::of(themeId));
        return client.take<MsgMiniGameEnterAck>();
    }

    static MsgMiniGamePlayAck::OpenCard openCard(WireClient& client)
    {
        client.send(MsgMiniGamePlayReq::of(MODEL_OPENCARD, kRoom, 1));
        return client.take<MsgMiniGamePlayAck>().openCard;
    }
};

}  // namespace

// The mean payout must be 10 times the stake, give or take 0.6: at 200 coins, between 1880 and
// 2120 a game. The fixed seed makes the run repeatable. One generator serves all the games in
// turn, so a change in how one game draws also shifts the results of those after it.
TEST_F(MiniGamesTest, EachGamePaysAboutWhatTheReelsAreBalancedFor)
{
    const MiniGameRules& rules = server().feature<MiniGames>().rules();
    constexpr int32_t kStake = 200;
    constexpr int kGames = 4000;
    Random random(1);
    for (const auto& [id, listing] : rules.games) {
        double coins = 0;
        for (int game = 0; game < kGames; ++game)
            coins += static_cast<double>(SimulatedPlayer().play(rules, id, kStake, random));
        EXPECT_NEAR(coins / kGames / kStake, 10, 0.6) << "game " << id;
    }
}

TEST_F(MiniGamesTest, AGameMustBeOwedAndIsPaidOnce)
{
    WireClient& client = logIn();
    giveStars(client, 5);
    // In this answer 0 means that no game is waiting and 1 that there is one. Five stars are not
    // enough; the sixth, given below, earns the game.
    EXPECT_EQ(enter(client).result, 0);
    EXPECT_EQ(enter(client, 1001).result, 0);

    giveStars(client, 1);
    const int64_t before = client.player().coins();
    const int32_t bet = enter(client).bet;
    EXPECT_THAT(openCard(client).rates, testing::ElementsAre(testing::Gt(0)));
    EXPECT_EQ(enter(client).result, 1);  // The same game goes on.
    // The rates pile up from card to card, so the second answer holds at least two.
    auto card = openCard(client);
    EXPECT_GE(card.rates.size(), 2u);
    while (card.nextStage != 0)
        card = openCard(client);
    // Another card after the last stage is answered but adds nothing to the total.
    EXPECT_EQ(openCard(client).totalRate, card.totalRate);

    // Both requests to leave are answered, but the coins below show one payment of the total rate
    // times the bet.
    client.send(MsgMiniGameLeaveReq::of(kRoom));
    client.send(MsgMiniGameLeaveReq::of(kRoom));
    EXPECT_EQ(client.takeAll<MsgMiniGameLeaveAck>().size(), 2u);
    EXPECT_EQ(client.player().coins(), before + card.totalRate * bet);
    EXPECT_EQ(enter(client).result, 0);

    // Without a game to play, the request costs the sender its connection.
    client.send(MsgMiniGamePlayReq::of(MODEL_OPENCARD, kRoom, 1));
    EXPECT_EQ(server().takeDrops().size(), 1u);
}

TEST_F(MiniGamesTest, AFreshLoginKeepsAnUntouchedGameAndPaysABegunOne)
{
    WireClient& first = logIn();
    giveStars(first, 6);
    const int64_t before = first.player().coins();
    enter(first);

    WireClient& second = logIn();
    EXPECT_EQ(second.player().coins(), before);
    // The game is still there without new stars, since no card of it had been opened.
    const int32_t bet = enter(second).bet;
    const int32_t rate = openCard(second).totalRate;

    WireClient& third = logIn();
    // The opened card makes the game a begun one, so the next login settles it. The payment is at
    // least the rate shown so far times the bet, and afterwards no game is left.
    EXPECT_GE(third.player().coins(), before + rate * bet);
    EXPECT_EQ(enter(third).result, 0);
}

TEST(FindPairGameTest, PaysAPairOnceAndOnlyInTime)
{
    using enum FindPairGame::Result;
    Random random;
    // Both pairs are worth 3, so cards 0 and 1 match and pay 3 however the cards are dealt.
    FindPairGame game({.pairs = {3, 3}, .seconds = 30}, random);
    MsgMiniGamePlayAck answer;
    EXPECT_FALSE(game.tick(1000, answer));

    // Cards 4 and -1 lie outside the four on the table, card 0 cannot be its own partner, and card
    // 1 is refused once it is paired. The first card at 1000 leaves 30 seconds: 1029 is in time,
    // while 1030 is already too late.
    const std::tuple<int32_t, double, FindPairGame::Result> picks[] = {
        {4, 1000, Refused}, {-1, 1000, Refused},  {0, 1000, FirstCard}, {0, 1001, Refused}, {1, 1002, Match},
        {1, 1003, Refused}, {2, 1029, FirstCard}, {3, 1030, TimeUp},    {3, 1031, Refused},
    };
    for (const auto& [card, now, result] : picks) {
        game.play(card, now, answer);
        EXPECT_EQ(FindPairGame::Result{answer.findPair.result}, result) << "card " << card << " at " << now;
    }
    // One pair of two was found in time, so half the game is done and only that pair's 3 are paid.
    EXPECT_EQ(answer.findPair.percent, 50);
    EXPECT_EQ(game.finish(), 3);
}

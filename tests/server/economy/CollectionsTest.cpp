/*
 * Checks how bingos turn into the items of a set, how a full set is claimed, and how the next set
 * follows a day later. Bingos and pick prizes are published straight to the world as events, so no
 * round is played, while claims go over the wire like a real client's.
 */
#include "server/economy/Collections.h"

#include "protocol/CollectionMessages.h"
#include "protocol/LobbyMessages.h"
#include "server/bingo/BingoEvents.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using server::Reward;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class CollectionsTest : public ServerTest {
protected:
    CollectionsTest()
    {
        // An item comes with every second bingo, and at 100 percent it is one that the player
        // still lacks. That leaves nothing to luck: the first set takes exactly 4 bingos and the
        // second takes 2.
        servers.options.rulesPatch = R"({"collections": {"bingosPerItem": 2, "missingItemPercent": 100, "sets": {"1": [
            {"items": [1001, 1002], "dailyGems": 5, "prize": {"coins": 700}},
            {"items": [1003], "dailyGems": 8, "prize": {"coins": 900}}]}}})";
    }

    void winBingos(WireClient& client, int count)
    {
        for (int i = 0; i < count; ++i)
            server().world().publish(server::BingoWon{client.player(), 1, 0, 1});
    }

    // Here a result of 1 means success, not 0.
    static bool claim(WireClient& client, int32_t id = 1)
    {
        client.send(MsgCollectionRewardReq::of(id));
        return client.take<MsgCollectionRewardAck>().result == 1;
    }

    static auto lastSet(WireClient& client) { return client.takeAll<MsgCollectionInfo>().back().sets.at(0); }
};

TEST_F(CollectionsTest, ASetPaysOnceAndTheNextBeginsTheDayAfterAcrossARestart)
{
    WireClient& client = logIn();
    const int64_t coins = client.player().coins();
    // Three bingos give one item of two, so the claim fails; the fourth brings the second item.
    winBingos(client, 3);
    EXPECT_FALSE(claim(client));
    winBingos(client, 1);
    EXPECT_FALSE(claim(client, 77));
    EXPECT_TRUE(claim(client));
    EXPECT_FALSE(claim(client));

    servers.stop();
    WireClient& again = logIn();
    EXPECT_THAT(again.take<MsgCollectionData>().pieces, ElementsAre(FieldsAre(1001, 1), FieldsAre(1002, 1)));
    EXPECT_THAT(lastSet(again), FieldsAre(1, 1, 1, 2, 5, ElementsAre(1001, 1002)));
    EXPECT_EQ(again.player().coins(), coins + 700);

    skipTime(server::World::kSecondsPerDay);
    // The first field, set by the claim, is 0 again and the third has moved from 1 to 2: the next
    // set is open, with nothing claimed.
    EXPECT_THAT(lastSet(again), FieldsAre(0, 1, 2, 2, 8, ElementsAre(1003)));
    winBingos(again, 2);
    EXPECT_TRUE(claim(again));
    skipTime(server::World::kSecondsPerDay);
    EXPECT_FALSE(claim(again)) << "the last set stays claimed";
    // The daily gems of both claimed sets add up: 5 + 8 = 13.
    EXPECT_EQ(again.takeAll<MsgLoginRewardInfo>().back().collectionReward, 13);
}

TEST_F(CollectionsTest, PicksHideOnlyTheRoomsItemsAndACountStopsAtItsLimit)
{
    WireClient& client = logIn();
    for (const int64_t count : {250, 250})
        client.player().pay(Reward{RewardType::CollectionPiece, 1001, count});
    // Each payment sends its own update, and the second shows 5 although 500 pieces were paid.
    EXPECT_EQ(client.takeAll<MsgCollectionUpdate>().at(1).count, 5);

    // The handler writes the item into prize itself. Room 1 offers 1002, as 1001 is already owned;
    // room 501 has no set in the rules, so the id stays 0.
    for (const auto& [room, item] : {std::pair{1, 1002}, std::pair{501, 0}}) {
        Reward prize{RewardType::CollectionPiece, 0, 1};
        server().world().publish(server::PickPrizeDrawn{client.player(), room, prize});
        EXPECT_EQ(prize.id, item);
    }
}

}  // namespace

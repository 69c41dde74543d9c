/*
 * Checks what the server keeps for a player: money, saved state, experience and unlocked rooms,
 * and that it refuses to start on bad rules or a database in use. Tests change the player directly
 * through the server's objects, then read the messages that reached the WireClient, usually after
 * clearing those from the login. Options are read when a server starts, so they are set before the
 * first use or after servers.stop().
 */
#include "protocol/LobbyMessages.h"
#include "protocol/NoticeMessages.h"
#include "protocol/PlayerMessages.h"
#include "server/GameEvents.h"
#include "server/features/Levels.h"
#include "support/ServerTest.h"

#include <set>

using server::Reward;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// State made up for these tests, stored under kKey both for a player and for the world. It mixes
// nested containers, text and a fraction to try out the storage.
struct Album {
    static constexpr std::string_view kKey = "album";

    std::map<int32_t, std::vector<Reward>> pages;
    std::set<std::string> tags;
    double ratio = 0;

    bool operator==(const Album&) const = default;
    // Names what is stored. A member left out here would come back with its default after a
    // restart.
    void fields(auto& io) { io("pages", pages)("tags", tags)("ratio", ratio); }
};

class PlayerTest : public ServerTest {
protected:
    PlayerTest()
    {
        servers.options.veteran = false;
        // Levels cost 100, 200, 300 and so on, each with two prize nodes. The second pays 1000
        // coins at level 1 and one more with each level.
        servers.options.rulesPatch = R"({
            "accounts": {"newcomer": {"coins": 100, "cash": 10}},
            "levels": {"firstLevel": 100, "morePerLevel": 100, "nodes": [
                {"prize": {"type": 5, "count": 1}}, {"prize": {"type": 1, "count": 1000}, "morePerLevel": 1}]}})";
    }
};

TEST_F(PlayerTest, MoneyNeverGoesBelowZeroOrWrapsAndItsBalanceFollowsTheAnswer)
{
    WireClient& client = logIn();
    server::Player& player = client.player();
    client.clear();

    // One coin and one cash too many, a negative price, a price whose low 32 bits are all zero,
    // and a kind that is not money. Each must fail without a message.
    for (const Reward& price : {Reward::coins(101), Reward::cash(11), Reward::cash(-1), Reward::cash(1LL << 32),
                                Reward{RewardType::Ruby, 0, 1}})
        EXPECT_FALSE(player.charge(price));
    player.pay(Reward::coins(-5));
    EXPECT_THAT(client.ids(), IsEmpty());

    EXPECT_TRUE(player.charge(Reward::coins(100)));
    // Added to the 10 cash already there, this would overflow 64 bits, so the balance has to stop
    // at INT32_MAX.
    player.pay(Reward::cash(INT64_MAX));
    player.send(MsgLoginRewardAck::of(0));
    // The money changed before the answer was sent, yet its update must come after it.
    EXPECT_THAT(client.ids(), ElementsAre(MsgLoginRewardAck::kId, MsgUpdatePlayerInfo::kId));
    const auto balance = client.take<MsgUpdatePlayerInfo>();
    EXPECT_EQ(std::pair(balance.coins, balance.cash), std::pair(int64_t{0}, INT32_MAX));
}

TEST_F(PlayerTest, StateSurvivesARestart)
{
    // INT64_MAX would lose digits if stored as a double, while 0.25 is exact in binary and can be
    // compared for equality.
    const Album album{{{-3, {Reward::coins(INT64_MAX), {RewardType::Boost, 2, 3}}}}, {"it's \"quoted\""}, 0.25};
    WireClient& client = logIn();
    client.player().edit<Album>() = album;
    server().world().edit<Album>().ratio = 2;
    servers.poll();

    servers.stop();
    EXPECT_EQ(client.player().state<Album>(), album);
    EXPECT_EQ(server().world().state<Album>().ratio, 2);
    EXPECT_EQ(client.logIn(), 0u);
    EXPECT_NE(logIn("another-device").playerId, client.playerId);
}

TEST_F(PlayerTest, ExperiencePaysEachNodeOnceAcrossLevels)
{
    WireClient& client = logIn();
    std::vector<int32_t> levels;
    int64_t rubies = 0;
    server().world().addObserver<server::LevelReached>([&](const auto& event) { levels.push_back(event.level); });
    // Adds one for each ruby grant, whatever its amount.
    server().world().addObserver<server::ItemGranted>(
        [&](const auto& event) { rubies += event.reward.type == RewardType::Ruby; });
    client.clear();

    server().feature<server::Levels>().addExperience(client.player(), 49);
    EXPECT_THAT(client.takeAll<MsgExpNodeRewardNotice>(), IsEmpty());
    // The total of 450 fills level 1 (100) and level 2 (200) and leaves 150 of the 300 for level
    // 3. Nodes lie at half and at the end of a level, so three first nodes pay a ruby each and two
    // second nodes pay 1000 and 1001 coins; 49 was one short of the first.
    server().feature<server::Levels>().addExperience(client.player(), 51 + 200 + 150);

    EXPECT_THAT(levels, ElementsAre(2, 3));
    EXPECT_EQ(rubies, 3);
    EXPECT_EQ(client.player().coins(), 100 + 1000 + 1001);
    const auto last = client.takeAll<MsgNotifyPlayerLevelup>().back();
    EXPECT_EQ(std::tuple(last.level, last.experience, last.nextLevelExperience, last.previousLevelExperience),
              std::tuple(3, 150, 300, 200));
    EXPECT_EQ(client.takeAll<MsgExpNodeRewardNotice>().back().currentNodeId, 1);
    EXPECT_EQ(client.takeAll<MsgExpNodeRewardInfo>().back().level, 4);
}

TEST_F(PlayerTest, LevelsUnlockEachRoomOnceUntilANewcomerHasWhatAVeteranStartsWith)
{
    const auto lockedRooms = [](WireClient& client) {
        // A multiset keeps duplicates, so a room announced twice would spoil the comparison below.
        std::multiset<int32_t> ids;
        for (const auto& room : client.take<MsgRoomInfo>().rooms) {
            if (!(room.flags & MsgRoomInfo::kUnlocked))
                ids.insert(room.roomId);
        }
        return ids;
    };
    WireClient& newcomer = logIn();
    const std::multiset<int32_t> locked = lockedRooms(newcomer);
    EXPECT_FALSE(locked.empty() || locked.contains(1));
    EXPECT_THAT(newcomer.takeAll<MsgUnlockUpdate>(), IsEmpty());

    server().feature<server::Levels>().raiseTo(newcomer.player(), 40);
    std::multiset<int32_t> announced;
    for (const auto& update : newcomer.takeAll<MsgUnlockUpdate>())
        announced.insert(update.roomId);
    // Ids above 1000 are left out of the comparison with the room list.
    std::erase_if(announced, [](int32_t id) { return id > 1000; });
    EXPECT_EQ(announced, locked);
    const auto unlocks = newcomer.takeAll<MsgSlotUnlockInfoUp>().back();
    EXPECT_THAT(unlocks.features, testing::Each(testing::Field(&MsgSlotUnlockInfoUp::_ST_UNLOCK::unlocked, 1)));

    servers.stop();
    servers.options.veteran = true;
    EXPECT_THAT(lockedRooms(logIn("veteran")), IsEmpty());
}

TEST_F(PlayerTest, TheServerRefusesToStartOnBadRulesOrADatabaseInUse)
{
    std::string error;
    // Three kinds of mistake at once, a misspelt name, a wrong type and a value out of range,
    // because one failed start must report them all.
    servers.options.rulesPatch =
        R"({"levels": {"firstLevl": 1}, "lobby": {"rooms": [{"id": "one"}, {"id": 2, "maxCards": 9}]}})";
    EXPECT_FALSE(server::Server::start(servers.options, error));
    EXPECT_THAT(error, AllOf(HasSubstr("rules.json"), HasSubstr("levels.firstLevl is unknown"),
                             HasSubstr("lobby.rooms[0].id has the wrong type"), HasSubstr("room 2 must offer")));

    servers.options.rulesPatch.clear();
    // With the patch cleared, this server runs and holds the database, so the second start on the
    // same options can fail only for that.
    servers.poll();
    EXPECT_FALSE(server::Server::start(servers.options, error));
    EXPECT_THAT(error, HasSubstr("another server is using it"));
}

}  // namespace

/*
 * Checks the scores kept for each span of time, the ranks built from them and the coins that a
 * place earns. ScoresTest drives the score table alone with times of its own. The other tests log
 * clients in, add scores through the feature and move the clock to make rewards fall due.
 */
#include "server/economy/Leaderboards.h"

#include "base/Clock.h"
#include "server/features/Levels.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using server::Feat;
using server::Span;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kHour = 3600;

/// The clock starts on a Monday at noon.
class LeaderboardsTest : public ServerTest {
protected:
    void score(WireClient& client, int64_t bingos)
    {
        server().feature<server::Leaderboards>().addScore(client.player(), Feat::Bingos, bingos);
    }

    // Relies on the answer putting the asking player's own row first.
    static MsgRankQueryAck::stInfo ownRow(WireClient& client, uint8_t board)
    {
        client.send(MsgRankQueryReq::of(board));
        return client.takeAll<MsgRankQueryAck>().back().rows.at(0);
    }
};

// Every call adds 1 and then reads day, week, month and ever in that order. Saturday and Sunday
// share a week. Monday 30 June begins a new week in the same month, hence 1, 1, 3, 3. Tuesday 1
// July begins a new month in the same week, hence 1, 2, 1, 4.
TEST(ScoresTest, EachSpanStartsAfreshOnItsOwnDay)
{
    constexpr int64_t kSunday = 1'751'241'599;  // The last second of 29 June 2025.
    server::Scores scores;
    const auto at = [&](int64_t time) {
        scores.add(Feat::Bingos, 1, time);
        return std::array{scores.get(Feat::Bingos, Span::Day, time), scores.get(Feat::Bingos, Span::Week, time),
                          scores.get(Feat::Bingos, Span::Month, time), scores.get(Feat::Bingos, Span::Ever, time)};
    };
    EXPECT_THAT(at(kSunday - 24 * kHour), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(at(kSunday), ElementsAre(1, 2, 2, 2));
    EXPECT_THAT(at(kSunday + 1), ElementsAre(1, 1, 3, 3));
    EXPECT_THAT(at(kSunday + 1 + 24 * kHour), ElementsAre(1, 2, 1, 4));
}

TEST_F(LeaderboardsTest, PlayersRankByWhatTheyDidAndSeeEachOthersProfiles)
{
    WireClient& first = logIn("first");
    WireClient& second = logIn("second");
    const int32_t last = first.take<MsgRankTopUpdate>().ranks[1];
    // A player without a score stands behind all the bots.
    EXPECT_EQ(last, std::ssize(server().world().bots()) + 1);

    score(first, 500);
    score(second, 600);
    // Spending counts as a feat too: the 70 coins and the 9 experience come back in the profile
    // next to the 500 bingos.
    ASSERT_TRUE(first.player().charge(server::Reward::coins(70)));
    server().feature<server::Levels>().addExperience(first.player(), 9);
    // New ranks are not read at once; the clock runs on first so that the update can arrive.
    runFor(6);
    EXPECT_EQ(first.takeAll<MsgRankTopUpdate>().back().ranks[1], 2);
    EXPECT_EQ(ownRow(second, 2).rank, 1);

    second.send(MsgRankQueryProfileReq::of(first.playerId, second.playerId));
    EXPECT_THAT(second.take<MsgRankQueryProfileAck>().totals, FieldsAre(500, 70, 9, 500, 70, 9));
    second.send(MsgRankQueryProfileReq::of(5, second.playerId));
    EXPECT_NE(second.take<MsgRankQueryProfileAck>().result, 0);
}

TEST_F(LeaderboardsTest, EveryHourPaysOnceEvenThoseThatPassWhileTheServerIsDown)
{
    WireClient& client = logIn();
    const int64_t coins = client.player().coins();
    score(client, 5000);
    skipTime(kHour);
    EXPECT_THAT(client.takeAll<MsgRankRewardNotify>(), SizeIs(1));
    EXPECT_THAT(client.takeAll<MsgRankRewardReceive>(), IsEmpty());
    EXPECT_EQ(client.player().coins(), coins + 5000);

    servers.stop();
    // From 13:00 on Monday to 13:00 on Wednesday. The daily board pays for the 11 hours left until
    // midnight, where its score falls to 0, and the hour already paid makes 12. The weekly score
    // lasts, so that board pays at both midnights: 12 * 5000 + 2 * 50000 = 160000.
    Clock::advance(std::chrono::hours(48));
    WireClient& again = logIn();
    EXPECT_THAT(again.takeAll<MsgRankRewardReceive>(), SizeIs(2));
    EXPECT_EQ(again.player().coins(), coins + 12 * 5000 + 2 * 50000)
        << "the hours to midnight, and two days of the week";
    EXPECT_EQ(ownRow(again, 1).value, 0);
    EXPECT_EQ(ownRow(again, 2).value, 5000);
    EXPECT_THAT(logIn().takeAll<MsgRankRewardNotify>(), IsEmpty());
}

}  // namespace

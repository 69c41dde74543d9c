/*
 * Checks that a task's stages are announced, claimed and paid once each, and that progress
 * outlives a restart. Wins are fed to the feature directly, claims and reports come from the
 * client, and the patched rules keep the targets small enough to count by hand.
 */
#include "server/economy/Tasks.h"

#include "support/ServerTest.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class TasksTest : public ServerTest {
protected:
    TasksTest()
    {
        servers.options.rulesPatch = R"({"tasks": [
            {"id": 1, "type": 5, "stages": [{"target": 2, "reward": 100}, {"target": 4, "reward": 700}]},
            {"id": 3, "type": 25, "rewardType": 2, "stages": [{"target": 1, "reward": 5}]}]})";
    }

    void winBingos(WireClient& client, int count)
    {
        for (int i = 0; i < count; ++i)
            server().feature<server::Tasks>().advance(client.player(), TaskType::WinBingos);
    }

    // A claim is answered even when nothing is due; amountPaid is then 0.
    static MsgEarnCoinAck claim(WireClient& client, int32_t taskId)
    {
        client.send(MsgEarnCoinReq::of(taskId));
        return client.take<MsgEarnCoinAck>();
    }
};

TEST_F(TasksTest, EachStageIsAnnouncedOnceAndPaidOnceAcrossARestart)
{
    WireClient& client = logIn();
    const int64_t coins = client.player().coins();
    winBingos(client, 1);
    EXPECT_EQ(claim(client, 1).amountPaid, 0);
    EXPECT_THAT(client.takeAll<MsgEarnCoinStateChangeAck>(), IsEmpty());

    // The count goes from 1 to 3 and passes the target of 2 once, so there is one announcement.
    winBingos(client, 2);
    EXPECT_THAT(client.takeAll<MsgEarnCoinStateChangeAck>(), SizeIs(1));
    const MsgEarnCoinAck first = claim(client, 1);
    // The answer pays the 100 of the finished stage and already describes the next: 3 of 4 wins,
    // worth 700. Progress runs on and is not reset between stages.
    EXPECT_EQ(std::tuple(first.amountPaid, first.state, first.progress, first.target, first.rewardAmount),
              std::tuple(100, TaskState::InProgress, 3, 4, 700));

    servers.stop();
    WireClient& again = logIn();
    // One win is enough because the 3 from before the restart were kept.
    winBingos(again, 1);
    EXPECT_THAT(again.takeAll<MsgEarnCoinStateChangeAck>(), SizeIs(1));
    EXPECT_EQ(claim(again, 1).state, TaskState::Collected);
    EXPECT_EQ(claim(again, 1).amountPaid, 0);
    EXPECT_EQ(again.player().coins(), coins + 800);
}

TEST_F(TasksTest, AClientMayReportOnlyWhatTheServerCannotSee)
{
    WireClient& client = logIn();
    client.send(MsgEarnCoinStateChangeReq::of(3));
    EXPECT_EQ(client.take<MsgEarnCoinStateChangeAck>().state, TaskState::Collectable);

    // Task 1 counts wins, which the server sees for itself, so a client that reports it is
    // dropped.
    client.send(MsgEarnCoinStateChangeReq::of(1));
    EXPECT_FALSE(client.isConnected());
    EXPECT_THAT(server().takeDrops(), SizeIs(1));
}

}  // namespace

#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "protocol/MsgConnectionState.h"
#include "protocol/NoticeMessages.h"
#include "protocol/PlayerMessages.h"
#include "protocol/RoomMessages.h"
#include "support/ServerTest.h"

using server::Reward;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using SessionTest = ServerTest;

constexpr uint32_t kSignInAgain = 6;

TEST_F(SessionTest, OnlyTheHolderOfAnAccessKeyGetsIn)
{
    WireClient& victim = logIn("victim");
    WireClient thief(servers, "thief");
    thief.playerId = victim.playerId;
    EXPECT_EQ(thief.logIn(), kSignInAgain);

    // A check text that has been used opens no second session, and a guessed one resumes nothing.
    thief.send(MsgClientLoginToG::of(server().world().gameId(), victim.playerId, victim.checkText, "", "", 2, 1));
    EXPECT_EQ(thief.take<MsgGameServerLoginResp>().result, kSignInAgain);
    thief.send(MsgIconUpdateReq::of(0));
    EXPECT_FALSE(thief.resume());

    EXPECT_TRUE(victim.isConnected());
    EXPECT_NE(victim.player().profile().headId, 0);
}

TEST_F(SessionTest, AResumedSessionGetsExactlyWhatItMissed)
{
    WireClient& client = logIn();
    client.clear();
    for (const int64_t payment : {1, 2}) {
        // One frame is lost on the wire, and one is sent while the line is down.
        client.player().send(MsgLoginDay::of(payment));
        servers.poll();
        client.hangUp();
        runFor(5);
        client.player().pay(Reward::coins(payment));

        ASSERT_TRUE(client.resume());
        EXPECT_THAT(client.ids(), ElementsAre(MsgLoginDay::kId, MsgUpdatePlayerInfo::kId));
        client.clear();
    }
}

TEST_F(SessionTest, ASessionIsNotResumedFromAPlaceThatItNeverHadOrTooLate)
{
    WireClient& client = logIn();
    for (const uint32_t count : {1u, 100000u}) {
        client.connect(server().world().endpoints().gamePort);
        client.send(MsgClientReConnect::of(client.playerId, client.checkText, 2, 1, "wrong digest", 0, count));
        EXPECT_FALSE(client.isConnected());
    }
    EXPECT_TRUE(client.player().isOnline());

    skipTime(301);
    EXPECT_FALSE(client.player().isOnline());
    EXPECT_FALSE(client.resume());
}

TEST_F(SessionTest, ASecondLoginEndsTheFirst)
{
    WireClient& first = logIn("same-device");
    WireClient& second = logIn("same-device");

    EXPECT_THAT(first.takeAll<MsgUserLoginOtherPlace>(), SizeIs(1));
    EXPECT_FALSE(first.resume());
    EXPECT_EQ(second.take<MsgInitPlayerInfo>().playerId, static_cast<uint64_t>(first.playerId));
    EXPECT_TRUE(second.isConnected());
}

TEST_F(SessionTest, NonsenseDropsItsSenderAndNobodyElse)
{
    const std::vector<uint8_t> nonsense[] = {
        {2, 0, 0, 0},                       // shorter than a header
        {4, 0, 0xFF, 0x7F},                 // an unknown id
        {6, 0, 0x74, 0x04, 1, 0},           // a head of two bytes
        {9, 0, 0x74, 0x04, 1, 0, 0, 0, 0},  // and of five
        encodeFrame(MsgIconUpdateReq::of(9999)),
        encodeFrame(MsgEnterRoomAck{}),     // what only the server says
        encodeFrame(MsgBillingResponse{}),  // what only the host may say
        encodeFrame(MsgConnectionState{}),  // and only the game itself
        encodeFrame(MsgLoadingFile{}),
    };
    WireClient& bystander = logIn("bystander");
    for (const auto& bytes : nonsense) {
        WireClient& client = logIn();
        client.sendBytes(bytes);
        EXPECT_FALSE(client.isConnected());
        EXPECT_FALSE(client.player().isOnline());
        EXPECT_THAT(server().takeDrops(), SizeIs(1));
    }

    // A frame that comes in pieces is no nonsense.
    bystander.sendBytes({8, 0, 0x74});
    EXPECT_THAT(bystander.takeAll<MsgIconUpdateAck>(), IsEmpty());
    bystander.sendBytes({0x04, 5, 0, 0, 0});
    EXPECT_EQ(bystander.take<MsgIconUpdateAck>().headId, 5);
}

}  // namespace

/*
 * Exercises the message manager without a network: messages are queued directly or decoded from
 * bytes, then delivered by the scheduler or by an explicit dispatch. A watcher collects the rooms
 * its subscription receives, while an event listener records the id, source and digest of what is
 * dispatched. Between them the tests fix the delivery order, the framing, the side a message may
 * come from, and what happens when subscribers change or the manager is reset during a delivery.
 */
#include "game/net/IMsgMgr.h"

#include "Subscriber.h"
#include "base/Hex.h"
#include "base/LogUtil.h"
#include "engine/Scheduler.h"
#include "protocol/LocalMessages.h"
#include "protocol/MsgConnectionState.h"
#include "protocol/MsgFrame.h"
#include "protocol/MsgUnknown.h"
#include "protocol/RoomMessages.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct RoomWatcher : Subscriber {
    bool initialize() override { return subscribeMessage(this, &RoomWatcher::onEnterRoom); }
    void onEnterRoom(const MsgEnterRoom& message) { rooms.push_back(message.roomId); }

    std::vector<int32_t> rooms;
};

struct IMsgMgrTest : testing::Test {
    void SetUp() override
    {
        manager.initialize();
        watcher.initialize();
        // This listener hears about dispatched messages whatever their type, so it also shows
        // those to which nobody subscribed.
        manager.registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, &watcher, [this](const IMsgMgrEvent& event) {
            seen.push_back(
                strformat("%d %d %s", event.info.msgId, static_cast<int>(event.info.source), event.info.digest));
        });
    }
    // The manager is a singleton that outlives the fixture, whereas the listener above captures
    // the fixture; terminating ends their connection before the next test.
    void TearDown() override { manager.terminate(); }

    // Queues a room message as if the server had sent it, but without going through the decoder.
    // The digest is left empty, which is why the recorded text ends after the source.
    void post(int32_t room)
    {
        manager.addDispatchMessage(std::make_unique<MsgEnterRoom>(MsgEnterRoom::of(room)), {},
                                   IMsgMgr::MSG_SOURCE_SERVER);
    }

    IMsgMgr& manager = IMsgMgr::getInstance();
    RoomWatcher watcher;
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(IMsgMgrTest, DeliversOnItsScheduleInOrderWithWhatIsQueuedMeanwhile)
{
    Subscriber poster;
    // Room 3 is queued while room 1 is being delivered. It lands behind room 2 and still goes out
    // in the same pass.
    poster.on<MsgEnterRoom>(manager, [&](const auto& message) {
        if (message.roomId == 1)
            post(3);
    });
    post(1);
    // A null message is dropped without disturbing its neighbours.
    manager.addDispatchMessage(nullptr);
    post(2);

    // After 0.15 seconds nothing is due yet; the second tick brings the total to 0.3 and the whole
    // queue is delivered.
    engine::Scheduler::getInstance().tick(0.15f);
    EXPECT_THAT(watcher.rooms, IsEmpty());
    engine::Scheduler::getInstance().tick(0.15f);
    EXPECT_THAT(watcher.rooms, ElementsAre(1, 2, 3));
    EXPECT_THAT(seen, testing::Each("1015 1 "));
}

TEST_F(IMsgMgrTest, AStreamGivesTheSameMessagesHoweverItIsCut)
{
    // A ping without its body, an id that has no class, and a room request with a byte too many.
    const auto stream = *fromHex("0400ec03  0500f403 00  0900f703 07000000 ff");
    // A frame starts with a two-byte length that counts itself, then a two-byte id, low byte
    // first: 0400 ec03 is length 4, id 1004. The three frames take 4, 5 and 9 bytes, so the step
    // runs from 1, which splits even the length, to 18, which passes everything at once.
    for (size_t step = 1; step <= stream.size(); ++step) {
        seen.clear();
        for (size_t at = 0; at < stream.size(); at += step) {
            // The last chunk may be shorter: with a step of 4 the sizes are 4, 4, 4, 4 and 2.
            const auto chunk = std::span(stream).subspan(at, std::min(step, stream.size() - at));
            ASSERT_TRUE(manager.decodeMsg(chunk, IMsgMgr::MSG_SOURCE_SERVER));
        }
        manager.dispatchMessageQueue();
        EXPECT_THAT(seen,
                    ElementsAre("1004 1 8ecc6463f5db9f63d75d60238c2ab9f9", "1012 1 2dd23f723aceaf94530b53fd73b1047f",
                                "1015 1 490b7ff2b1fac62217cd65bc398fc12e"));
    }
    // The surplus byte does not cost the message: room 7 is read from the first 8 of 9 bytes, and
    // the difference is logged.
    EXPECT_THAT(watcher.rooms, testing::Each(7));

    const std::string log = LogUtil::getInstance().getLogs();
    EXPECT_THAT(log, HasSubstr("unknown message msgId=1012, size=5"));
    EXPECT_THAT(log, HasSubstr("error decode message: type=MsgEnterRoom, desire size=9, read size=8"));
}

TEST_F(IMsgMgrTest, TheServersStreamCannotCarryTheHostsOrTheGamesOwnMessages)
{
    std::vector<uint8_t> stream;
    // Real room frames stand first and last, so the second one shows that decoding goes on behind
    // the refused frames.
    for (const auto& frame :
         {encodeFrame(MsgEnterRoom::of(1)), encodeFrame(MsgBillingResponse::of(0, "")),
          encodeFrame(MsgResetGame::of(MsgResetGame::kRestart)),
          encodeFrame(MsgLoadingFile::of("theme10.zip", LoadingState::Succeeded, 0, 0, 0)),
          encodeFrame(MsgConnectionState::of(CONNECTION_STATE_CONNECTION_BREAK)), encodeFrame(MsgEnterRoom::of(2))})
        stream.insert(stream.end(), frame.begin(), frame.end());
    // A refused message is not a framing error, so decoding still reports success.
    ASSERT_TRUE(manager.decodeMsg(stream, IMsgMgr::MSG_SOURCE_SERVER));
    manager.dispatchMessageQueue();

    EXPECT_THAT(watcher.rooms, ElementsAre(1, 2));
    EXPECT_THAT(seen, testing::SizeIs(2));
    EXPECT_THAT(LogUtil::getInstance().getLogs(), HasSubstr("refused message msgId=10016, size=12"));
}

TEST_F(IMsgMgrTest, AMessageIsQueuedOnlyFromTheSideThatSendsIt)
{
    using enum IMsgMgr::MSG_SOURCE;
    // A room's answer, an id without a class, a store's answer, a fetch's end and a connection state.
    const std::tuple<uint16_t, IMsgMgr::MSG_SOURCE, bool> cases[] = {
        {1016, MSG_SOURCE_SERVER, true}, {1012, MSG_SOURCE_SERVER, true},   {10016, MSG_SOURCE_LOCAL, true},
        {10012, MSG_SOURCE_LOCAL, true}, {1, MSG_SOURCE_LOCAL, true},       {1016, MSG_SOURCE_LOCAL, false},
        {1012, MSG_SOURCE_LOCAL, false}, {10016, MSG_SOURCE_SERVER, false}, {10012, MSG_SOURCE_SERVER, false},
        {1, MSG_SOURCE_SERVER, false},
    };
    // Server messages are accepted as coming from the server, and local ones as local; swapping
    // the source keeps the same id out of the queue.
    for (const auto& [id, source, queued] : cases) {
        std::unique_ptr<IMsg> message = IMsgMgr::createMessage(id);
        seen.clear();
        // An id without a class yields no object, so a MsgUnknown carries the id to the same
        // check.
        manager.addDispatchMessage(message ? std::move(message) : std::make_unique<MsgUnknown>(id), {}, source);
        manager.dispatchMessageQueue();
        EXPECT_EQ(seen.size(), queued ? 1u : 0u) << id << " from " << static_cast<int>(source);
    }
}

TEST_F(IMsgMgrTest, SubscribersMayComeAndGoDuringADelivery)
{
    std::string calls;
    Subscriber first;
    auto doomed = std::make_unique<Subscriber>();
    Subscriber last;
    // During the first delivery this handler removes itself and destroys the one after it. The
    // destroyed handler must not be called, and the last one must still get its turn.
    first.on<MsgEnterRoom>(manager, [&](const auto&) {
        calls += "first ";
        EXPECT_TRUE(manager.unsubscribeMessage(MsgEnterRoom::kId, &first));
        doomed.reset();
    });
    doomed->on<MsgEnterRoom>(manager, [&](const auto&) { calls += "doomed "; });
    last.on<MsgEnterRoom>(manager, [&](const auto&) { calls += "last "; });
    // A handler can hold one subscription for a message id; the second is refused and its function
    // is not called.
    EXPECT_FALSE(last.on<MsgEnterRoom>(manager, [&](const auto&) { calls += "twice "; }));

    post(1);
    post(2);
    manager.dispatchMessageQueue();
    // Room 1 reaches first and last; room 2 finds only last of these three still subscribed.
    EXPECT_EQ(calls, "first last last ");
    EXPECT_FALSE(manager.unsubscribeMessage(MsgEnterRoom::kId, &first));
}

TEST_F(IMsgMgrTest, AResetFromInsideADeliveryDropsTheRestAndKeepsTheSubscriptions)
{
    Subscriber restarter;
    // The watcher subscribed earlier, in SetUp, and so gets room 1 before the reset. Room 2 is
    // dropped from the queue, and room 3, posted afterwards, still finds both subscribers.
    restarter.on<MsgEnterRoom>(manager, [&](const auto&) { manager.reset(); });
    post(1);
    post(2);
    manager.dispatchMessageQueue();
    post(3);
    manager.dispatchMessageQueue();
    EXPECT_THAT(watcher.rooms, ElementsAre(1, 3));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(IMsgMgrTest, FramesWaitWithoutASocketUntilADisconnect)
{
    // False means that the frame did not go out now, not that it is lost: it joins the unsent
    // bytes.
    EXPECT_FALSE(manager.sendMessage(MsgEnterRoom::of(7)));
    EXPECT_FALSE(manager.sendMessage(MsgBuyCard::of(2)));
    // Two frames of 8 bytes in sending order: id 1015 with room 7, then id 1019 with the value 2.
    EXPECT_EQ(toHex(manager.getUnsentBytes()), "0800f703070000000800fb0302000000");
    manager.disconnect();
    EXPECT_THAT(manager.getUnsentBytes(), IsEmpty());
}

/*
 * Drives the functions through which the Android host talks to the game: facts handed over at the
 * start, message frames, the render loop and the version file of a dump. Message tests put a
 * listener on the message manager and compare the ids that arrive; sendDataToCpp() only queues a
 * frame, and invokeMsg() delivers the queue followed by its own. Tests of the running game launch
 * it in a TestHost and step it by frame() and draw().
 */
#include "android/Bridge.h"

#include "android/crash/CrashReporter.h"
#include "base/FileUtil.h"
#include "game/app/Lottaroo.h"
#include "game/net/IMsgMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"
#include "protocol/MsgConnectionState.h"
#include "protocol/MsgFrame.h"
#include "protocol/NoticeMessages.h"
#include "support/DeploymentFile.h"
#include "support/FreshProcess.h"
#include "support/Pixels.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

namespace {

struct Listener : IEventDispatcher {
    Listener() { IMsgMgr::getInstance().registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, this, &Listener::onMessage); }
    void onMessage(IMsgMgrEvent& event) { ids.push_back(event.info.msgId); }

    std::vector<uint16_t> ids;
};

}  // namespace

TEST(Bridge, FactsAreCutAppendedAndFrozenAtFirstUse)
{
    // The facts freeze for the life of the process, so they need one in which no other test has
    // touched them.
    inAFreshProcess([] {
        lottaroo::setDeviceId(std::string(100, 'd'));
        lottaroo::setAccounts("a|b");
        lottaroo::setAccounts("c");
        EXPECT_EQ(lottaroo::getParam(3), "2");
        lottaroo::setIMEI("early");

        // The first getInstance() takes the facts over; an IMEI set after it has no effect.
        const ISystemUtil& system = ISystemUtil::getInstance();
        lottaroo::setIMEI("late");
        EXPECT_EQ(system.getDeviceId(), std::string(63, 'd'));
        EXPECT_EQ(system.getIMEI(), "early");
        EXPECT_THAT(system.getAccounts(), ElementsAre("a", "b", "c"));
    });
}

TEST(Bridge, TheHostCannotSpeakForTheServerOrTheGamesOwnThreads)
{
    RecordingHost host;
    Listener listener;
    lottaroo::sendDataToCpp(encodeFrame(MsgAccountFreeze{}));
    lottaroo::sendDataToCpp(encodeFrame(MsgLoadingFile::of("theme10.zip", LoadingState::Succeeded, 0, 0, 0)));
    lottaroo::sendDataToCpp(encodeFrame(MsgLoadingData{}));
    lottaroo::sendDataToCpp(encodeFrame(MsgConnectionState::of(CONNECTION_STATE_CONNECTION_BREAK)));
    lottaroo::invokeMsg(encodeFrame(MsgBillingResponse{}));
    EXPECT_THAT(listener.ids, ElementsAre(MsgBillingResponse::kId));
    EXPECT_TRUE(host.logged("refused local message msgId=10011"));
}

TEST(Bridge, QueuesGoodFramesDropsBadOnesAndDrainsOnInvoke)
{
    RecordingHost host;
    Listener listener;
    // The first two bytes hold the length, low byte first, and the next two the id: 10 fits in the
    // 12 bytes given, while the next frame claims 13 and is dropped.
    lottaroo::sendDataToCpp(Bytes{10, 0, 0x3A, 0x27, 0, 0, 0, 0, 0, 0, 0, 0});
    lottaroo::sendDataToCpp(Bytes{13, 0, 0x3A, 0x27, 0, 0, 0, 0, 0, 0, 0, 0});
    lottaroo::sendDataToCpp(Bytes{3, 0, 0x3A});
    lottaroo::sendDataToCpp(Bytes{4, 0, 0xFF, 0xFF});
    lottaroo::sendDataToCpp({});
    EXPECT_THAT(listener.ids, ElementsAre());

    lottaroo::invokeMsg(Bytes{4, 0, 0x31, 0x27});
    EXPECT_THAT(listener.ids, ElementsAre(MsgInGameNavigate::kId, MsgRestore::kId));
    EXPECT_TRUE(host.logged("unknown local message msgId=65535, size=4"));
    EXPECT_EQ(host.takeAssertErrors().size(), 1u);
}

TEST(Bridge, ASecondInitRestoresThePictureAndTheEndReachesTheHost)
{
    TestHost host;
    ASSERT_TRUE(host.launch(writeDeploymentFile(host.dataDirectory())));
    host.frame();
    host.draw();
    // Must not be black, or the comparison after the context loss would also pass on an empty
    // picture.
    const engine::Rgba8 background = pixelAt(100, 600);
    EXPECT_THAT(background, Not(IsColor(0, 0, 0)));

    host.loseContext();
    host.draw();
    EXPECT_EQ(pixelAt(100, 600), background);
    // Still one creation after the second init: the scene lives on and only its picture is
    // restored.
    EXPECT_THAT(host.logLines(), testing::Contains("create scene").Times(1));

    Lottaroo::endGame();
    // The end gets one frame to reach the host; from then on render() returns false.
    host.frame();
    EXPECT_TRUE(host.hasQuit);
    EXPECT_FALSE(lottaroo::render());
}

TEST(Bridge, WhatTheHostSendsAfterTheEndReachesNothingOfTheGame)
{
    TestHost host;
    ASSERT_TRUE(host.launch(writeDeploymentFile(host.dataDirectory())));
    host.frame();
    Lottaroo::endGame();
    host.frame();
    ASSERT_TRUE(host.hasQuit);

    lottaroo::invokeMsg(encodeFrame(MsgBillingResponse{}));
    EXPECT_THAT(host.messageBoxes, testing::IsEmpty());
}

TEST(Bridge, WritesTheVersionBesideADump)
{
    RecordingHost host;
    std::string error;
    ASSERT_TRUE(lottaroo::loadDeployment(writeDeploymentFile(host.dataDirectory()), error));
    lottaroo::setVersionName("1.2.3");
    dumpSvnVersion({host.dataDirectory() / "crash.dmp"});
    EXPECT_EQ(FileUtil::readDiskFile(host.dataDirectory() / "crash.txt"),
              "ver: production 0725_2139 (5299)&1.2.3&1000000001");
}

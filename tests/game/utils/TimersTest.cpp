/*
 * Runs timers, countdowns, the schedule proxy and callback actions against a frozen clock, so that
 * results can be stated as exact frames and seconds. The fixture freezes the clock before a test
 * and thaws it afterwards. Frame-driven tests go through runFrames, which moves the clock and the
 * dispatcher together, while countdowns that are merely asked need the clock alone.
 */
#include "base/Clock.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "game/utils/CallbackProxy.h"
#include "game/utils/CountDownUtil.h"
#include "game/utils/ScheduleProxy.h"
#include "game/utils/TimerDispatcher.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct Timers : testing::Test {
    void SetUp() override { Clock::freeze(1'000'000s); }
    void TearDown() override { Clock::thaw(); }

    // The frame number goes up before the dispatcher runs, so a callback that reads it sees the
    // current frame, counted from 1.
    void runFrames(int count, float dt)
    {
        while (count-- > 0) {
            ++frame;
            Clock::advance(std::chrono::duration<double>(dt));
            timers.run(dt);
        }
    }

    TimerDispatcher& timers = TimerDispatcher::getInstance();
    IEventDispatcher listener;
    int frame = 0;
};

}  // namespace

TEST_F(Timers, FireAtMostOnceAFrameAndNeverCatchUp)
{
    std::vector<int> firings;
    // The interval restarts at the firing and carries no remainder: 1.2 s is reached in frame 3,
    // and the next second in frame 6, not at 2.0 s in frame 5. The 5 s frame 7 fires once, frame
    // 10 is the fourth firing, and frames 11 to 17 stay silent.
    timers.scheduleTimerFunction(&listener, [&] { firings.push_back(frame); }, 1, 4);
    runFrames(6, 0.4f);
    runFrames(1, 5);
    runFrames(10, 0.4f);
    EXPECT_THAT(firings, ElementsAre(3, 6, 7, 10));
}

TEST_F(Timers, MayBeEndedAndStartedFromInsideAFiring)
{
    std::string calls;
    auto doomed = std::make_unique<IEventDispatcher>();
    // Ends its own timer, destroys the owner of another one due in the same frame, and adds a
    // timer while the dispatcher is still firing. The new one, with interval and count 0, runs
    // once and within that frame.
    const auto first = [&](const TimerDispatcher::TIMER_INFO& info) {
        calls += "first ";
        timers.unScheduleTimerFunction(info.id);
        doomed.reset();
        timers.scheduleTimerFunction(&listener, [&] { calls += "once "; }, 0, 0);
    };
    timers.scheduleTimerFunction(&listener, first, 1, TimerDispatcher::kForever);
    timers.scheduleTimerFunction(doomed.get(), [&] { calls += "doomed "; }, 1, TimerDispatcher::kForever);
    runFrames(1, 1);
    EXPECT_EQ(calls, "first once ");
    runFrames(3, 1);
    EXPECT_EQ(calls, "first once ");
}

TEST_F(Timers, CountdownsThatAreAsked)
{
    CustomTimer whole;
    MyTimer fine;
    // Before any startup the two classes answer differently.
    EXPECT_TRUE(whole.isTimerOver());
    EXPECT_FALSE(fine.isTimeOver());

    whole.startup(10);
    fine.startup(9.75);
    Clock::advance(9500ms);
    // Half a second is left, which the integer getter rounds up to 1.
    EXPECT_EQ(whole.getRemain(), 1);
    EXPECT_EQ(whole.getRemainFloat(), 0.5f);
    EXPECT_EQ(fine.getRemain(), 0.25);
    // Neither may start over early; as both return false, the || evaluates both.
    EXPECT_FALSE(whole.restart() || fine.toNextTime());

    Clock::advance(500ms);
    EXPECT_TRUE(whole.restart() && fine.toNextTime());
    EXPECT_EQ(whole.getRemain(), 10);

    whole.startup(40 * 86400);
    // 30 days are 2,592,000,000 ms, above the signed 32-bit maximum of 2,147,483,647.
    Clock::advance(30 * 24h);
    EXPECT_EQ(whole.getRemain(), 10 * 86400) << "a month's milliseconds do not fit 32 bits";
}

TEST_F(Timers, ACountDownCallsWhileItRunsAndOnceMoreAtItsEnd)
{
    CountDownUtil countDown;
    std::vector<float> remains;
    // Time counts from startup, but the calls begin with resume, which makes one at once: 4, then
    // 3 a frame later. The pause stops the calls and not the time, so the next resume reports 1
    // and the following frame 0. Later frames and a resume after the end add nothing, and the
    // elapsed time stays at 5.
    countDown.startup(5, &listener, [&] { remains.push_back(countDown.getRemain()); });
    runFrames(1, 1);
    countDown.resume();
    runFrames(1, 1);
    countDown.pause();
    runFrames(2, 1);
    countDown.resume();
    runFrames(3, 1);
    countDown.resume();
    EXPECT_THAT(remains, ElementsAre(4, 3, 1, 0));
    EXPECT_EQ(countDown.getElapsed(), 5);
}

TEST_F(Timers, ACountDownsListenerMayResumeOrDestroyIt)
{
    auto countDown = std::make_unique<CountDownUtil>();
    int calls = 0;
    // A nested call from the inner resume would raise the count to 2 and destroy the countdown too
    // early. The second call destroys it from within its own callback.
    countDown->startup(5, &listener, [&] { ++calls == 1 ? countDown->resume() : countDown.reset(); });
    countDown->resume();
    EXPECT_EQ(calls, 1);
    runFrames(3, 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, ASecondScheduleReplacesTheFirst)
{
    std::string calls;
    {
        // The inner scope ends the proxy, and its schedule with it, before the second tick.
        ScheduleProxy proxy;
        proxy.scheduleUpdate(1, &listener, [&] { calls += "first "; });
        proxy.scheduleUpdate(1, &listener, [&] { calls += "second "; });
        engine::Scheduler::getInstance().tick(1);
    }
    engine::Scheduler::getInstance().tick(1);
    EXPECT_EQ(calls, "second ");
}

TEST_F(Timers, CallbackActionsCarryTheirNodeAndData)
{
    std::vector<std::pair<engine::Node*, void*>> calls;
    const auto record = [&](const CallbackProxyEvent& event) { calls.emplace_back(event.node, event.data); };
    const auto node = engine::makeRef<engine::Node>();
    node->run(engine::actions::sequence(CallbackProxy::create(&listener, record),
                                        NodeCallbackProxy::create(&listener, record),
                                        NodeDataCallbackProxy::create(&listener, record, &frame)));
    // The actions take no time, so a single step of 0 seconds completes the whole sequence.
    node->stepActions(0);
    using testing::Pair;
    EXPECT_THAT(calls, ElementsAre(Pair(nullptr, nullptr), Pair(node.get(), nullptr), Pair(node.get(), &frame)));
}

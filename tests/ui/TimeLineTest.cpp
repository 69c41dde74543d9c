/*
 * Drives trees of timed steps through the root with fixed time slices and compares what they log
 * with the expected order and frame. The fixture begins the root, serves as the owner of the
 * listeners, and clears the root after each case, when the count of living time lines must be back
 * to one. Most cases hang stamped or watched steps below a group, advance by step() and read the
 * log; the last ones do the same with an action, a handle and a bar.
 */
#include "ui/action/Actions.h"
#include "ui/timeline/ProgressBarATL.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/ProgressBarH.h"

#include <gmock/gmock.h>

using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::array kStages = {
    TimeLineEvent::TIME_LINE_BEGIN,         TimeLineEvent::TIME_LINE_START,          TimeLineEvent::TIME_LINE_STOP,
    TimeLineEvent::TIME_LINE_INTERNAL_STOP, TimeLineEvent::TIME_LINE_INTERNAL_ABORT, TimeLineEvent::TIME_LINE_ABORT,
    TimeLineEvent::TIME_LINE_REPEATE,       TimeLineEvent::TIME_LINE_SKIP_BEGIN,     TimeLineEvent::TIME_LINE_END};

class TimeLineTest : public testing::Test, public IEventDispatcher {
protected:
    void SetUp() override { m_root.begin(); }
    void TearDown() override
    {
        m_root.removeAllSubTimeLines();
        EXPECT_EQ(TimeLine::m_nTotalTimeLines, 1) << "only the root may be left";
    }

    void step(int frames, float dt = 0.25f)
    {
        // The counter moves on after the update, so a stamp logs the number of the running update,
        // counted from 0.
        for (int i = 0; i < frames; ++i, ++m_frame)
            m_root.update(dt);
    }

    /// Logs "<name> <stage>" for each event of the step.
    Ref<TimeLine> watched(Ref<TimeLine> timeLine)
    {
        for (const std::string_view stage : kStages) {
            timeLine->registerEvent(stage, this, [this, stage, name = timeLine->getName()] {
                // Cutting 10 characters drops "TIME_LINE_" and leaves, for example, "BEGIN".
                m_log.push_back(name + " " + std::string(stage.substr(10)));
            });
        }
        return timeLine;
    }

    /// A step that logs "<name>@<frame>" when it starts.
    Ref<TimeLine> stamp(const std::string& name, float seconds = 0)
    {
        return atl::timed(this, seconds, [=, this] { m_log.push_back(name + "@" + std::to_string(m_frame)); }, name);
    }

    std::vector<std::string> takeLog() { return std::exchange(m_log, {}); }

    RootTimeLine& m_root = RootTimeLine::getInstance();
    std::vector<std::string> m_log;
    int m_frame = 0;
};

TEST_F(TimeLineTest, AStepBeginsInOneFrameAndWorksFromTheNext)
{
    m_root.addSubTimeLine(watched(atl::timed(this, 1, {}, "a")));
    // The first update begins the step and spends no time on it. The three after it reach 0.4, 0.8
    // and 1.2 seconds, and the last is past the length of 1.
    step(1, 0.4f);
    EXPECT_THAT(takeLog(), ElementsAre("a BEGIN", "a START"));
    step(2, 0.4f);
    EXPECT_THAT(takeLog(), IsEmpty());
    step(1, 0.4f);
    EXPECT_THAT(takeLog(), ElementsAre("a INTERNAL_STOP", "a STOP", "a END"));
    EXPECT_EQ(m_root.numSubTimeLines(), 0);
}

TEST_F(TimeLineTest, ChildrenFollowTheirReferencesInEveryLoop)
{
    const auto flow = atl::group("flow");
    flow->setTotalLoop(2);
    TimeLine* a = flow->addSubTimeLine(stamp("a", 0.5f));
    flow->then(stamp("b"), 0.5f);
    flow->addSubTimeLine(stamp("c"), nullptr, 0.75f);
    flow->addSubTimeLine(stamp("never"), a, 100, true);
    m_root.addSubTimeLine(flow);
    // At 0.25 seconds a frame, "a" starts in frame 1 and ends in 3, and "b" waits 0.5 more, until
    // 5. "c" has no reference and counts its 0.75 from the start of the flow in frame 0, which
    // gives 3. The second loop repeats these numbers plus 6. The last argument of "never" lets the
    // flow end without waiting for it.
    step(20);
    EXPECT_THAT(m_log, ElementsAre("a@1", "c@3", "b@5", "a@7", "c@9", "b@11"));
    EXPECT_TRUE(flow->isEnded());
}

TEST_F(TimeLineTest, PauseAndTimeScaleReachTheWholeSubtree)
{
    const auto flow = atl::group("flow");
    flow->then(stamp("a", 1));
    flow->then(stamp("b"));
    flow->setTimeScale(2);
    m_root.addSubTimeLine(flow);
    step(2);
    EXPECT_TRUE(flow->pause());
    step(10);
    EXPECT_TRUE(flow->resume());
    // At double speed "a" needs two frames for its second. The pause covers frames 2 to 11, so "a"
    // ends in 13, and "b" starts in that same frame.
    step(2);
    EXPECT_THAT(m_log, ElementsAre("a@1", "b@13"));
}

TEST_F(TimeLineTest, InsertingAndRemovingMendTheChain)
{
    const auto flow = atl::group("flow");
    flow->setTotalLoop(2);
    TimeLine* a = flow->then(stamp("a"));
    TimeLine* removed = flow->then(stamp("removed"));
    TimeLine* c = flow->then(stamp("c"));
    // False puts the new step before its reference, true behind it.
    EXPECT_TRUE(flow->insertSubTimeLine(false, stamp("first"), a));
    // Refused because "a" already is a child; the next call is refused because its reference is no
    // child of this flow.
    EXPECT_FALSE(flow->addSubTimeLine(a));
    EXPECT_FALSE(flow->addSubTimeLine(stamp("stranger"), &m_root));
    EXPECT_TRUE(flow->insertSubTimeLine(true, stamp("last"), c));
    EXPECT_TRUE(flow->removeSubTimeLine(removed));
    m_root.addSubTimeLine(flow);
    step(12);
    // Freed by the removal, "c" starts at once in the first loop; in the second it follows "a".
    EXPECT_THAT(m_log, ElementsAre("c@1", "first@1", "a@2", "last@2", "first@4", "a@5", "c@6", "last@7"));
}

TEST_F(TimeLineTest, AChildThatEndsItsParentStopsItNormally)
{
    const auto flow = watched(atl::timed(this, -1, {}, "flow"));
    // The fifth argument lets "quick" end the flow, which at -1 seconds has no end of its own. The
    // flow is over before the work step is called, so "updated" is not logged.
    flow->addSubTimeLine(atl::group("quick"), nullptr, 0, false, true);
    flow->addSubTimeLine(atl::work(this, [this] { return m_log.push_back("updated"), true; }));
    m_root.addSubTimeLine(flow);
    step(3);
    EXPECT_THAT(m_log, ElementsAre("flow BEGIN", "flow START", "flow INTERNAL_ABORT", "flow STOP", "flow END"));
}

TEST_F(TimeLineTest, ClearingTheRootAbortsWhatRunsAndSkipsWhatWaits)
{
    TimeLine* flow = m_root.addSubTimeLine(watched(atl::group("flow")));
    flow->then(watched(atl::timed(this, -1, {}, "running")));
    flow->then(watched(atl::group("pending")));
    step(3);
    takeLog();
    // A step that has begun reports its abort and its end, while one still waiting reports
    // SKIP_BEGIN alone. The flow comes after its children.
    m_root.removeAllSubTimeLines();
    EXPECT_THAT(m_log, ElementsAre("running INTERNAL_ABORT", "running ABORT", "running END", "pending SKIP_BEGIN",
                                   "flow ABORT", "flow END"));
}

TEST_F(TimeLineTest, ClearingTheRootFromInsideAStepBeginsNothingMore)
{
    TimeLine* flow = m_root.addSubTimeLine(atl::group("flow"));
    flow->addSubTimeLine(atl::call(this, [this] {
        // This runs in frame 1, in the middle of the flow's update. The sibling is skipped, and
        // the step added after the clearing still starts in frame 1.
        m_root.removeAllSubTimeLines();
        m_root.addSubTimeLine(stamp("fresh"));
    }));
    flow->addSubTimeLine(watched(atl::group("sibling")));
    step(4);
    EXPECT_THAT(m_log, ElementsAre("sibling SKIP_BEGIN", "fresh@1"));
}

TEST_F(TimeLineTest, AnyListenerMayRemoveEndOrRestartAnything)
{
    const std::vector<std::function<void(TimeLine&, TimeLine&)>> meddlings = {
        [this](TimeLine&, TimeLine&) { m_root.removeAllSubTimeLines(); },
        [](TimeLine& flow, TimeLine&) { flow.removeAllSubTimeLines(); },
        [](TimeLine& flow, TimeLine&) { flow.end(); },
        [](TimeLine& flow, TimeLine&) { flow.restart(); },
        [](TimeLine&, TimeLine& child) { child.end(); },
        [](TimeLine&, TimeLine& child) { child.restart(); }};
    for (size_t i = 0; i < meddlings.size(); ++i) {
        for (const std::string_view stage : kStages) {
            TimeLine* flow = m_root.addSubTimeLine(atl::group("flow"));
            TimeLine* child = flow->then(atl::timed(this, 0.5f));
            child->setTotalLoop(2);
            flow->then(atl::group("next"));
            // The listener refers to variables of this round, so the root must be empty before the
            // round ends. It acts once, since a restart made at BEGIN would otherwise call it
            // again without end.
            child->registerEvent(stage, this, [&, done = false]() mutable {
                if (!std::exchange(done, true))
                    meddlings[i](*flow, *child);
            });
            step(20);
            EXPECT_EQ(m_root.numSubTimeLines(), 0) << "meddling " << i << " at " << stage;
        }
    }
}

TEST_F(TimeLineTest, AHandleCancelsWithItsOwnerAndDoesNotCallIt)
{
    struct Screen : IEventDispatcher {
        TimeLineHandle flow{this};
    };
    auto screen = std::make_unique<Screen>();
    const auto show = [&](const std::string& name) {
        const auto wait = atl::timed(screen.get(), -1, {}, name);
        wait->setOnAbort([this, name] { m_log.push_back(name + " aborted"); });
        atl::whenOver(*wait, screen.get(), [this, name] { m_log.push_back(name + " over"); });
        screen->flow.run(wait);
        step(2);
    };
    show("first");
    // Running the second step cancels the first, which reports its abort and its end. When the
    // screen goes, the second is cancelled in silence. The callbacks write to the fixture, so a
    // late call would show in the log.
    show("second");
    EXPECT_TRUE(screen->flow.isActive());
    screen.reset();
    EXPECT_THAT(m_log, ElementsAre("first aborted", "first over"));
    EXPECT_EQ(m_root.numSubTimeLines(), 0);
}

TEST_F(TimeLineTest, AnActionStepReplaysInLoopsAndAbortsItsAction)
{
    std::vector<float> values;
    ActionLerp lerp(this, [&](float value) { values.push_back(value); }, 0, 8, 0.5f);
    TimeLine* play = m_root.addSubTimeLine(engine::makeRef<ActionTimeLine>(lerp));
    play->setTotalLoop(TimeLine::kForever);
    // The first update begins the action, the next two give 4 and 8, and the fourth is already in
    // the second loop.
    step(4);
    EXPECT_THAT(values, ElementsAre(4, 8, 4));
    m_root.removeSubTimeLine(play);
    EXPECT_FALSE(lerp.isRunning());
}

TEST_F(TimeLineTest, ABarShowsTheFractionOfItsValue)
{
    ProgressBarH bar;
    ProgressBarATL::INFO_tag info{.bar = &bar, .from = 2.75f, .to = 3.5f, .bySpeed = true, .speed = 1};
    m_root.addSubTimeLine(ProgressBarATL::createATL(info));
    // One update begins the step and two count: 2.75 + 2 * 0.25 = 3.25, of which the bar shows the
    // part after the whole number.
    step(3);
    EXPECT_FLOAT_EQ(bar.getProgressPercent(), 0.25f);
    step(1);
    EXPECT_FLOAT_EQ(bar.getProgressPercent(), 0.5f);

    info.abortMode = ProgressBarATL::AbortMode::ShowFrom;
    m_root.addSubTimeLine(ProgressBarATL::createATL(info));
    // One counted update brings the bar to 3.0 before the abort, and ShowFrom puts it back to
    // 2.75.
    step(2);
    m_root.removeAllSubTimeLines();
    EXPECT_FLOAT_EQ(bar.getProgressPercent(), 0.75f);
    EXPECT_FALSE(ProgressBarATL::createATL({}));
}

}  // namespace

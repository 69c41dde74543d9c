/*
 * Checks the tween curves as plain functions, then the actions that use them to change a window
 * over time. The fixture shares the `ActionMgr` singleton between tests and advances it with
 * `step`, which numbers the updates from 0. An action made by `stamp` notes the number of the
 * update it runs in, so the expected lists say exactly when a sequence, loop or wait moved on. The
 * last tests destroy targets, owners and actions while the manager is still working on them.
 */
#include "ui/Panel.h"
#include "ui/action/Actions.h"

#include <gmock/gmock.h>

#include <numbers>

using namespace act;
using testing::ElementsAre;
using Tween = TweenUtil;

namespace {

TEST(TweenTest, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    // A single index covers each pair of type and ease: 7 is type 2 with ease 1. With 2000
    // samples, a difference of 0.04 allows a slope of up to 80, which leaves room for steep curves
    // but not for a leap.
    constexpr int kSamples = 2000;
    for (int curve = 0; curve < int{Tween::NUM_TWEEN_TYPE} * Tween::NUM_EASE_TYPE; ++curve) {
        const auto at = [curve](int sample) {
            return Tween::tween(static_cast<float>(sample) / kSamples, static_cast<Tween::TWEEN_TYPE>(curve / 3),
                                static_cast<Tween::EASE_TYPE>(curve % 3));
        };
        EXPECT_NEAR(at(0), 0, 1e-4) << curve;
        EXPECT_NEAR(at(kSamples), 1, 1e-4) << curve;
        for (int i = 0; i < kSamples; ++i)
            ASSERT_NEAR(at(i), at(i + 1), 0.04) << "curve " << curve << " at " << i;
    }
}

TEST(TweenTest, KnownValues)
{
    // The power curves can be checked by hand: quadratic at 0.3 gives 0.3² = 0.09 in, 1 - 0.7² =
    // 0.51 out, and 2 · 0.09 = 0.18 for both. Negative values belong to curves that swing below
    // zero before they rise.
    const struct {
        Tween::TWEEN_TYPE type;
        float in, out, inOut;
    } atPointThree[] = {{Tween::TWEEN_TYPE_QUADRATIC, 0.09f, 0.51f, 0.18f},
                        {Tween::TWEEN_TYPE_CUBIC, 0.027f, 0.657f, 0.108f},
                        {Tween::TWEEN_TYPE_QUARTIC, 0.0081f, 0.7599f, 0.0648f},
                        {Tween::TWEEN_TYPE_QUINTIC, 0.0024f, 0.8319f, 0.0389f},
                        {Tween::TWEEN_TYPE_SINUSOIDAL, 0.109f, 0.454f, 0.2061f},
                        {Tween::TWEEN_TYPE_EXPONENTIAL, 0.0078f, 0.875f, 0.0312f},
                        {Tween::TWEEN_TYPE_CIRCULAR, 0.0461f, 0.7141f, 0.1f},
                        {Tween::TWEEN_TYPE_ELASTIC, -0.0039f, 0.875f, -0.0156f},
                        {Tween::TWEEN_TYPE_BACK, -0.0802f, 0.9071f, -0.0788f},
                        {Tween::TWEEN_TYPE_BOUNCE, 0.0694f, 0.6806f, 0.045f}};
    for (const auto& curve : atPointThree) {
        EXPECT_NEAR(Tween::tween(0.3f, curve.type, Tween::EASE_IN), curve.in, 2e-4) << curve.type;
        EXPECT_NEAR(Tween::tween(0.3f, curve.type, Tween::EASE_OUT), curve.out, 2e-4) << curve.type;
        EXPECT_NEAR(Tween::tween(0.3f, curve.type, Tween::EASE_INOUT), curve.inOut, 2e-4) << curve.type;
    }
}

TEST(TweenTest, CurvesKeepTheirRoundedConstants)
{
    // An exact half pi would bring the sinusoidal ease-in to 1 at its end. The expected value is
    // 0.0000963 short of that, far more than the tolerance of 5e-6, so a more precise constant
    // fails here.
    const struct {
        Tween::TWEEN_TYPE type;
        Tween::EASE_TYPE ease;
        float t, value;
    } samples[] = {{Tween::TWEEN_TYPE_SINUSOIDAL, Tween::EASE_IN, 1, 0.9999037f},
                   {Tween::TWEEN_TYPE_SINUSOIDAL, Tween::EASE_OUT, 0.5f, 0.7070727f},
                   {Tween::TWEEN_TYPE_SINUSOIDAL, Tween::EASE_INOUT, 0.3f, 0.2060961f},
                   {Tween::TWEEN_TYPE_ELASTIC, Tween::EASE_OUT, 0.05f, 0.6464561f},
                   // The ease-in's swing is phased from its end, so that it arrives at 1 without a leap.
                   {Tween::TWEEN_TYPE_ELASTIC, Tween::EASE_IN, 0.9f, -0.2499532f}};
    for (const auto& sample : samples)
        EXPECT_NEAR(Tween::tween(sample.t, sample.type, sample.ease), sample.value, 5e-6)
            << sample.type << "/" << sample.ease << " at " << sample.t;
}

class ActionTest : public testing::Test, public IEventDispatcher {
protected:
    // The manager outlives the fixture, so its actions are ended while the window and the stamps
    // they point to still exist.
    void TearDown() override { m_manager.terminate(); }

    void step(int frames, float dt)
    {
        // The number goes up after the update, so a stamp made in the very first update is 0, and
        // counting continues over later calls.
        for (int i = 0; i < frames; ++i, ++m_frame)
            m_manager.systemUpdate(dt);
    }
    ActionPtr stamp()
    {
        return call([this] { m_stamps.push_back(m_frame); });
    }

    ActionMgr& m_manager = ActionMgr::getInstance();
    Panel m_window;
    std::vector<int> m_stamps;
    int m_frame = 0;
};

TEST_F(ActionTest, PropertiesFollowTheirCurveAndLandExactly)
{
    m_window.setPosition(10, 10);
    runAction(this, combine(moveBy(&m_window, {100, -40}, 1), scaleBy(&m_window, {1, 2}, 1),
                            eased(Tween::TWEEN_TYPE_QUADRATIC, Tween::EASE_IN, rotateTo(&m_window, 0, 2, 1)),
                            tintTo(&m_window, {0, 0, 0, 0}, {2, 1, 0, 1}, 1), whiten(&m_window, 0, 0.5f, 1)));
    // Halfway, the move has added (50, -20) to (10, 10), and the scale has added (0.5, 1) to (1,
    // 1). The turn is eased, so it stands at 2 · 0.5² = 0.5.
    step(1, 0.5f);
    EXPECT_EQ(m_window.getPosition(), (Point{60, -10}));
    EXPECT_EQ(m_window.getScale(), (Point{1.5f, 2}));
    EXPECT_EQ(m_window.getRotation(), 0.5f);
    EXPECT_EQ(m_window.getTintColor(), (Color{1, 0.5f, 0, 0.5f}));
    // This makes 1.2 s in all, and the time past the end must not carry any property beyond its
    // goal.
    step(1, 0.7f);
    EXPECT_EQ(m_window.getPosition(), (Point{110, -30}));
    EXPECT_EQ(m_window.getRotation(), 2);
    EXPECT_EQ((*m_window.getColorTransform())[3][1], 0.5f);

    // The long distance makes the curve's rounded end visible: 10000 · 0.9999037 is 9999.04. The
    // turn uses the same curve but sets its end value outright.
    runAction(this, combine(eased(Tween::TWEEN_TYPE_SINUSOIDAL, Tween::EASE_IN, moveTo(&m_window, {}, {10000, 0}, 1)),
                            eased(Tween::TWEEN_TYPE_SINUSOIDAL, Tween::EASE_IN, rotateTo(&m_window, 0, 10000, 1))));
    step(1, 1.5f);
    EXPECT_NEAR(m_window.getPosition().x, 9999.04f, 0.01f) << "a move ends where its curve ends";
    EXPECT_EQ(m_window.getRotation(), 10000) << "a turn ends exactly";

    // Elapsed time and duration are both 0 here, so dividing one by the other would give NaN.
    runAction(this, alphaTo(&m_window, 1, 0.25f, 0));
    step(1, 0);
    EXPECT_EQ(m_window.getAlpha(), 0.25f) << "no duration means the end value, not NaN";
}

TEST_F(ActionTest, PathsMoveAndTurnTheWindow)
{
    // Run without the manager, so the test calls `start` itself. At the middle the three points
    // weigh 1/4, 1/2 and 1/4, which gives x = 50 + 25 and y = 25. The path there heads along (1,
    // 1), a quarter pi, and the angle offset of 1 is added.
    ActionBeizer curve(&m_window, {{0, 0}, {100, 0}, {100, 100}}, 1, true, 1);
    curve.start();
    curve.systemUpdate(0.5f);
    EXPECT_EQ(m_window.getPosition(), (Point{75, 25}));
    EXPECT_FLOAT_EQ(m_window.getRotation(), 1 + std::numbers::pi_v<float> / 4);

    // Halfway from 0 to pi the angle is pi/2, so x is back at the centre and y is one radius of 20
    // above it: 100 - 20 = 80.
    ActionEllipse orbit(&m_window, {100, 100}, 50, 20, 0, std::numbers::pi_v<float>, 1);
    orbit.start();
    orbit.systemUpdate(0.5f);
    EXPECT_NEAR(m_window.getPosition().x, 100, 1e-3);
    EXPECT_NEAR(m_window.getPosition().y, 80, 1e-3);
}

TEST_F(ActionTest, ASequenceSpendsAFrameOnEachStepButLosesNoTime)
{
    // The null step is skipped. The move ends in update 1 with 0.2 s to spare, and the stamp gets
    // that on top of the 0.6 s of update 2, leaving 0.8.
    const IAction* steps = runAction(this, sequence(moveBy(&m_window, {100, 0}, 1), nullptr, stamp()));
    step(3, 0.6f);
    EXPECT_THAT(m_stamps, ElementsAre(2));
    EXPECT_NEAR(steps->getConsumeLeftTime(), 0.8f, 1e-5);

    // Updates 3 and 4 bring the delay to exactly 1 s, which is not enough. Update 5 exceeds it,
    // and the stamp follows in 6.
    runAction(this, sequence(delay(1), stamp()));
    step(4, 0.5f);
    EXPECT_THAT(m_stamps, ElementsAre(2, 6)) << "a delay must be exceeded, not just reached";
}

TEST_F(ActionTest, ALoopStopsOneUpdateAfterItsLastRun)
{
    // Each run lasts two updates, so three runs start at 0, 2 and 4 and fill the six updates. The
    // seventh one finds no run left and ends the loop.
    runAction(this, withId(7, loop(3, combine(stamp(), moveBy(&m_window, {10, 0}, 0.2f)))));
    step(6, 0.1f);
    EXPECT_TRUE(m_manager.isActionRunning(7));
    step(1, 0.1f);
    EXPECT_FALSE(m_manager.isActionRunning(7));
    EXPECT_THAT(m_stamps, ElementsAre(0, 2, 4));
    EXPECT_EQ(m_window.getPosition().x, 30);
}

TEST_F(ActionTest, WaitsForAnEventAndForAPredicate)
{
    bool ready = false;
    runAction(this, sequence(waitFor(&m_window, "PING"), stamp(), waitUntil(this, [&] { return ready; }), stamp()));
    // The event comes after update 2, so the wait ends in 3 and the stamp is made in 4. The
    // predicate turns true after update 7 and gives 8 and 9 in the same way.
    step(3, 1);
    m_window.dispatchEvent(IEvent("PING"));
    step(5, 1);
    ready = true;
    step(2, 1);
    EXPECT_THAT(m_stamps, ElementsAre(4, 9));
}

TEST_F(ActionTest, RemovalGoesByIdAndSparesProtectedActions)
{
    ActionDelay lent(10, 1);
    EXPECT_TRUE(m_manager.runAction(lent));
    EXPECT_FALSE(m_manager.runAction(lent));
    EXPECT_TRUE(m_manager.removeActionById(1));
    EXPECT_FALSE(m_manager.removeActionById(1));

    // Removal only marks an action until the next update. The removed `lent` is therefore still
    // listed first under id 1 and hides the protected delay, until the step of 0 s clears it away.
    runAction(this, withId(1, delay(10)))->setActionFlag(IAction::FLAG_PROTECTED, true);
    runAction(this, withId(2, delay(10)));
    m_manager.removeAllActions();
    EXPECT_FALSE(m_manager.isActionRunning(1)) << "the first listed action of an id decides, removed or not";
    EXPECT_FALSE(m_manager.isActionRunning(2));
    step(1, 0);
    EXPECT_TRUE(m_manager.isActionRunning(1));
    EXPECT_FALSE(m_manager.isActionRunning(2));
}

TEST_F(ActionTest, ADeadTargetKeepsTheTimingButADeadOwnerEndsEverything)
{
    auto target = std::make_unique<Panel>();
    // The move has nothing left to move but still takes its full second, updates 0 and 1, before
    // the stamp in 2.
    runAction(this, sequence(moveTo(target.get(), {}, {9, 9}, 1), stamp()));
    target.reset();
    step(3, 0.5f);
    EXPECT_THAT(m_stamps, ElementsAre(2));

    auto owner = std::make_unique<Panel>();
    // The owner dies inside the innermost step. Neither the stamps beside it, due in the same
    // update, nor the one after it may run, so the list stays as it was.
    runAction(owner.get(), sequence(combine(combine(call([&] { owner.reset(); }), stamp()), stamp()), stamp()));
    step(3, 0.5f);
    EXPECT_THAT(m_stamps, ElementsAre(2));
}

TEST_F(ActionTest, ACallbackMayDestroyItsOwnActionOrTheManagersList)
{
    // The manager borrows this loop, and the test's own pointer frees it in the middle of its
    // update. The stamp beside the callback must not run on the freed action.
    ActionPtr lent = loop(kForever, combine(lerp([&](float) { lent.reset(); }, 0, 1, 0), stamp()));
    m_manager.runAction(*lent);
    runAction(this, sequence(call([this] { m_manager.terminate(); }), stamp()));
    step(3, 1);
    EXPECT_FALSE(lent);
    EXPECT_THAT(m_stamps, ElementsAre());
}

TEST_F(ActionTest, AHandleReplacesItsActionEvenFromInsideIt)
{
    ActionHandle handle(this);
    // The inner `run` replaces the sequence that is calling it. The new stamp still runs in update
    // 0; the old sequence's stamp would have added a 1.
    handle.run(sequence(call([&] { handle.run(stamp()); }), stamp()));
    step(3, 1);
    EXPECT_THAT(m_stamps, ElementsAre(0));
    EXPECT_FALSE(handle.isActive());
}

}  // namespace

/*
 * Tests single effects and timelines on the window that the fixture puts in the middle of the
 * screen. Each test starts an effect, advances the time with step for one frame of a given length
 * or runFor for a span, and checks events, positions, counters or pixels just before and just
 * after a change is due. Events noted through listen are read with heard, which also empties the
 * record. Weak references show when the UI or the root timeline has let go of an effect.
 */
#include "EffectsTest.h"

#include "game/custom_controls/PictureLightSweep.h"
#include "game/effects/DoubleMcATL.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/effects/LabelRaiseATL.h"
#include "game/effects/LineLinkerParticle.h"
#include "game/effects/MarkParticle.h"
#include "game/effects/MegaBigWinParticle.h"
#include "game/effects/NumIncreasingParticle.h"
#include "game/effects/ParticleObjectPools.h"
#include "game/effects/RocketATL.h"
#include "game/effects/ScreenTextParticle.h"
#include "game/effects/ShakeWndATL.h"
#include "game/effects/SuperBigWinParticle.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/role/HandlerRole.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kGoBingo = "movie_clips/gobingo.xml";

TEST_F(EffectsTest, ALoopingClipStartsEachPassAndCompletesOnce)
{
    // After the inner block only the host holds the clip. Binding it to another window must
    // therefore not drop the last reference on the way.
    WeakRef<MovieClipParticle> clip;
    {
        const auto made = MovieClipParticle::create(kGoBingo);
        made->bindToWindow(screen.get());
        clip = made.get();
    }
    clip->bindToWindow(window);
    listen(clip.get(), MovieClipParticleEvent::START);
    listen(clip.get(), MovieClipParticleEvent::COMPLETE);
    // Removes the clip's own host from inside the clip's event, so the clip has to get through the
    // end of its own notification before it dies.
    clip->registerAnimEvent(MovieClipParticleEvent::COMPLETE, this, [this] { window->removeFromParent(); });
    clip->play(0, true, 3);
    runFor(7);
    EXPECT_THAT(heard(), ElementsAre("START", "START", "START", "COMPLETE"));
    EXPECT_FALSE(clip);
}

TEST_F(EffectsTest, AClipLeavesWhenItsLifetimeIsOver)
{
    // The lifetime of 1 s ends a clip that would otherwise loop without end: it is still there at
    // 0.9 s and gone at 1.1 s. The local reference keeps the object alive, so its animation can be
    // asked about afterwards.
    const auto clip = MovieClipParticle::create(kGoBingo, 1);
    clip->bindToWindow(window);
    clip->play(0, true, MovieClipParticle::kEndless);
    runFor(0.9f);
    EXPECT_TRUE(window->findNode(clip.get()));
    runFor(0.2f);
    EXPECT_FALSE(window->findNode(clip.get()));
    EXPECT_FALSE(clip->isAnimationRunning());
}

TEST_F(EffectsTest, AMissingClipIsReportedAndItsStepKeepsItsTiming)
{
    // The step has nothing to play, yet it must last for its limit of 1 s, so that whatever
    // follows it in a flow is not brought forward.
    const WeakRef flow = run(
        MovieClipATL::createATL({.file = "movie_clips/none.xml", .host = window, .timeLimited = true, .timeLimit = 1}));
    EXPECT_THAT(takeMissingContent(), Contains("clip movie_clips/none.xml"));
    runFor(0.9f);
    EXPECT_TRUE(flow);
    runFor(0.2f);
    EXPECT_FALSE(flow);
}

TEST_F(EffectsTest, TwoClipsTakeTurnsAndAKeptOneStaysOnItsWindow)
{
    const auto kept = MovieClipParticle::create("movie_clips/click.xml");
    const auto removed = MovieClipParticle::create("movie_clips/click.xml");
    listen(kept.get(), MovieClipParticleEvent::START, "first");
    listen(removed.get(), MovieClipParticleEvent::START, "second");
    const WeakRef flow = run(DoubleMcATL::createATL({.first = {.clip = kept, .host = window, .removeAtEnd = false},
                                                     .second = {.clip = removed, .host = window},
                                                     .interval = 1,
                                                     .loops = 3}));
    // Three loops are three turns, not three pairs: the clips start at 0, 1 and 2 s, and the
    // record is read at 0.9, 1.8 and 2.7 s. Each reading empties it, so one name is expected each
    // time.
    for (const char* clip : {"first", "second", "first"}) {
        runFor(0.9f);
        EXPECT_THAT(heard(), ElementsAre(clip));
    }
    // At 3.2 s the third turn is over. Both clips are still referenced here, so only their hosts
    // tell which one was taken off its window.
    runFor(0.5f);
    EXPECT_FALSE(flow);
    EXPECT_TRUE(kept->getHost());
    EXPECT_FALSE(removed->getHost());
}

TEST_F(EffectsTest, ThePoolLoadsAheadHandsBackItsClipsAndTrimsThem)
{
    ParticleObjectPools& pools = ParticleObjectPools::getInstance();
    listen(&pools, ParticleObjectPoolsEvent::EVENT_INIT_END);
    EXPECT_TRUE(pools.initialize());
    // A second call while the first is still loading is turned down.
    EXPECT_FALSE(pools.initialize());
    // Loading is spread over the frames: one step makes a single clip, and the end is announced
    // once within the next 0.7 s.
    step();
    EXPECT_EQ(MovieClipParticle::m_TotalInst, 1);
    runFor(0.7f);
    EXPECT_EQ(heard().size(), 1u);

    auto first = pools.checkOutMovieclip(kGoBingo);
    EXPECT_EQ(MovieClipParticle::m_TotalInst, 2);
    auto second = pools.checkOutMovieclip(kGoBingo);
    EXPECT_NE(first, second);
    // The references are moved into the pool. One kept here would hold its clip alive, and the
    // last count could not reach zero.
    pools.checkInMovieclip(kGoBingo, std::move(first));
    pools.checkInMovieclip(kGoBingo, std::move(second));
    pools.reset();
    EXPECT_EQ(MovieClipParticle::m_TotalInst, 2);
    pools.destory();
    EXPECT_EQ(MovieClipParticle::m_TotalInst, 0);
}

TEST_F(EffectsTest, FlyingCoinsCountTheWinIntoTheBarEvenIfTheirWindowDies)
{
    HandlerRole& role = HandlerRole::getInstance();
    // Puts 100 coins on their way to the bar, which the flight then releases in shares.
    role.setAddCoinsForDisplay(100, true);
    FlyCoinParticle::create({}, {500, 500}, 100, window);
    runFor(1.33f);
    // The win is split among 15 coins and each share is rounded up: 100 / 15 gives 7. The next
    // coin lands 0.06 s later and makes it 14. Fifteen full shares would be 105, but the bar has
    // to stop at 100.
    EXPECT_EQ(role.getCoinsForDisplay(), 7);
    window->removeFromParent();
    runFor(0.06f);
    EXPECT_EQ(role.getCoinsForDisplay(), 14);
    runFor(1);
    EXPECT_EQ(role.getCoinsForDisplay(), 100);
}

TEST_F(EffectsTest, ACoinSpinsOnlyOnceItsFlightBegins)
{
    const auto coins = FlyCoinParticle::create({}, {500, 500}, 100, window);
    // Takes the last coin of the first group. The cast to a reference throws if that child is no
    // sprite, so the test cannot go on with a wrong node.
    const auto& last = dynamic_cast<const engine::Sprite&>(*coins->children().front()->children().back());
    const auto waiting = last.frame();
    runFor(0.8f);
    EXPECT_EQ(last.frame(), waiting) << "the last coin waits 0.84 s";
    runFor(0.2f);
    EXPECT_NE(last.frame(), waiting);
}

TEST_F(EffectsTest, ACustomFlightReportsAmountsBeyond32Bits)
{
    // A share that does not fit into 32 bits, whose largest unsigned value is 4,294,967,295. The
    // amount is one short of 15 shares, so each coin reports the full 5,000,000,000 only if the
    // division is done in 64 bits and rounded up.
    constexpr int64_t kShare = 5'000'000'000;
    std::vector<int64_t> shares;
    const auto coins =
        FlyCoinParticle::create({}, {}, kShare * 15 - 1, window, FlyCoinParticle::PARTICLE_TYPE::COINS, true);
    coins->registerEvent(ParticleEvent::PARTICLE_CUSTOM, this,
                         [&](ParticleEvent& event) { shares.push_back(event.value); });
    listen(coins.get(), ParticleEvent::PARTICLE_END);
    runFor(3.1f);
    EXPECT_EQ(shares, std::vector(15, kShare));
    EXPECT_EQ(heard().size(), 1u);
}

TEST_F(EffectsTest, ACountingNumberReleasesTheCoinsThatItShows)
{
    // An odd number above 2^53, which a double cannot hold: it would become 2^60, and the last
    // coin would be lost. After one of the two seconds the number shows kWin / 2, exactly 2^59, as
    // the integer division drops the half.
    constexpr int64_t kWin = (int64_t{1} << 60) + 1;
    HandlerRole& role = HandlerRole::getInstance();
    role.setAddCoinsForDisplay(kWin, true);
    const auto number = NumIncreasingParticle::create(window, 0, kWin, 2, 2.8f, {});
    step(1);
    EXPECT_EQ(number->getShownValue(), kWin / 2);
    EXPECT_EQ(number->scale().x, 1.25f);
    step(1);
    EXPECT_EQ(role.getCoinsForDisplay(), kWin);
}

TEST_F(EffectsTest, ADaubBurstsThenRaisesItsExperience)
{
    IWindow* layer = screen->createChild<Panel>();
    auto mark = std::make_unique<MarkParticle>(layer, 25);
    listen(mark.get(), ParticleEvent::PARTICLE_SUB_END);
    // Destroys the mark from inside its own last event, so the mark must not touch its members
    // once the handler has returned.
    mark->registerEvent(ParticleEvent::PARTICLE_END, this, [&](ParticleEvent& event) {
        EXPECT_EQ(event.pointer, nullptr) << "the cell has gone";
        mark.reset();
    });
    mark->playMarkedAct(window);
    runFor(0.38f);
    EXPECT_EQ(MovieClipParticle::m_TotalInst, 1);
    EXPECT_THAT(heard(), IsEmpty());
    runFor(0.15f);
    EXPECT_THAT(heard(), ElementsAre("PARTICLE_SUB_END"));
    ASSERT_EQ(layer->getNumChildren(), 1);
    EXPECT_EQ(dynamic_cast<Label&>(*layer->getChild(0)).getText(), "+25 EXP");
    // The label hangs on the layer but is centred over the window, whose middle is at 540 + 200 /
    // 2 = 640.
    EXPECT_EQ(layer->getChild(0)->getScreenPositionCenter().x, 640);
    // The window goes while the label is still rising. The effect must finish all the same, and
    // its last event then carries a null pointer for the window.
    window->removeFromParent();
    runFor(1);
    EXPECT_EQ(MarkParticle::m_nTotalInst, 0);
    EXPECT_EQ(layer->getNumChildren(), 0);
}

TEST_F(EffectsTest, APayLineIsMitredAndFadesInItsColour)
{
    constexpr int kBentLine = 5;
    const auto ribbon = LineLinkerParticle::create(window, kBentLine, 0, 1);
    // The checks below still expect the shape and colour of the bent line, so this call with
    // MAX_LINE must leave the ribbon as it was.
    ribbon->reset(GameDefine::MAX_LINE, 0, 1);
    const auto vertices = ribbon->getVertices();
    ASSERT_EQ(vertices.size(), 12u) << "four corners and two ends";
    const float width = (vertices[0].position - vertices[1].position).length();
    // Vertices come in pairs, one for each side of the ribbon: i ^ 1 is the partner across and i -
    // 2 the previous vertex on the same side. The cross product divided by the edge's length is
    // the distance between the sides, which a mitred corner must keep. An edge of (100, 0) and a
    // partner at (30, 25) give 2500 / 100 = 25.
    for (size_t i = 2; i < vertices.size(); ++i) {
        const Point edge = vertices[i].position - vertices[i - 2].position;
        const Point across = vertices[i ^ 1].position - vertices[i].position;
        EXPECT_NEAR(std::abs(edge.x * across.y - edge.y * across.x) / edge.length(), width, 0.01) << "at " << i;
    }

    ribbon->blendIn();
    step(0.1f);
    // The vertices were fetched before the fade began, so they must be a view of the ribbon's own
    // data to show it. Halfway through, the opacity is 255 / 2, cut to 127.
    EXPECT_EQ(vertices.back().color.a, 127);
    step(0.15f);
    EXPECT_FALSE(ribbon->isUpdating());
    draw();
    const Point onTheLine = GameDefine::getIconPointOfLineWithOffset(kBentLine, 2, 0, 1);
    const uint32_t rgb = GameDefine::getLineColor(kBentLine);
    EXPECT_THAT(pixelAt(static_cast<int>(onTheLine.x), static_cast<int>(onTheLine.y)),
                IsColor(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, 12));
}

TEST_F(EffectsTest, AMegaWinKeepsItsScheduleEveryTime)
{
    PanelMaskParticle* mask = addMask(*screen);
    const auto win = MegaBigWinParticle::create();
    // Counts the parts that can really be seen. A fountain counts only while it emits and has
    // particles in the air, as its visibility alone says nothing about that; any other part counts
    // when it is visible.
    const auto partsOnShow = [&] {
        return std::ranges::count_if(win->children(), [](const auto& part) {
            const auto* fountain = dynamic_cast<const engine::ParticleSystem*>(part.get());
            return fountain ? fountain->isEmitting() && !fountain->particles().empty() : part->isVisible();
        });
    };
    // Plays the same object twice, so anything left over from the first run would upset the
    // second. In each run the parts and the mask go at 5 s, and the effect itself leaves its host
    // between 7.9 and 8.1 s.
    for (int play = 0; play < 2; ++play) {
        win->play(mask, 5);
        EXPECT_TRUE(mask->getPanelMask()->isVisible());
        runFor(4.9f);
        EXPECT_EQ(partsOnShow(), 11);
        runFor(0.2f);
        EXPECT_FALSE(mask->getPanelMask()->isVisible());
        EXPECT_EQ(partsOnShow(), 0);
        runFor(2.8f);
        EXPECT_TRUE(win->getHost());
        runFor(0.2f);
        EXPECT_FALSE(win->getHost());
    }
}

TEST_F(EffectsTest, ASuperWinCanLeaveTheMaskForTheNextCelebration)
{
    PanelMaskParticle* mask = addMask(*screen);
    // The pass that hides the mask comes first, so a mask seen after the second pass was shown by
    // that second play.
    for (const bool keepMask : {false, true}) {
        SuperBigWinParticle::create()->play(mask, 1, keepMask);
        runFor(1.1f);
        EXPECT_EQ(mask->getPanelMask()->isVisible(), keepMask);
    }
}

TEST_F(EffectsTest, ShakenWindowsReturnToTheirPlace)
{
    const Point rest = window->getPosition();
    run(ShakeWndATL::createATL({.window = window, .count = 10, .amplitudeX = 8, .amplitudeY = 8, .base = rest}));
    // After 9 frames of a shake of 10 the window is still off its place; after 12 it must be back
    // exactly, with no offset left to add up over repeated shakes.
    runFor(9 * kFrameTime);
    EXPECT_NE(window->getPosition(), rest);
    runFor(3 * kFrameTime);
    EXPECT_EQ(window->getPosition(), rest);

    ScreenTextParticle::create(screen.get(), window, "particles_slot/free_spin.png", {}, true);
    runFor(0.35f);
    EXPECT_NE(window->getPosition(), rest);
    screen->removeAllNodes();
    EXPECT_EQ(window->getPosition(), rest) << "even when the title is removed in mid-shake";
}

TEST_F(EffectsTest, ARaisedLabelFloatsAHundredPixelsAndIsDeleted)
{
    run(LabelRaiseATL::createATL({.text = "+5", .centre = {100, 200}, .parent = window}));
    runFor(2.12f);
    ASSERT_EQ(window->getNumChildren(), 1);
    // The centre starts at (100, 200) and rises by 100 to (100, 100). The position is the upper
    // left corner, so a label of 73 x 28 ends at (63.5, 86).
    EXPECT_EQ(window->getChild(0)->getPosition(), (Point{63.5f, 86}));
    runFor(0.2f);
    EXPECT_EQ(window->getNumChildren(), 0);
}

TEST_F(EffectsTest, AnAbortedRocketVanishesAndFallsSilent)
{
    TimeLine* rocket = run(RocketATL::createATL({.host = window}));
    runFor(0.8f);
    EXPECT_EQ(window->getNumChildren(), 1);
    const size_t heardInFlight = host.audio().audible().size();
    RootTimeLine::getInstance().removeSubTimeLine(rocket);
    EXPECT_EQ(window->getNumChildren(), 0);
    // Exactly one sound must have stopped. Adding to the left side avoids subtracting from an
    // unsigned count that could be zero.
    EXPECT_EQ(host.audio().audible().size() + 1, heardInFlight);
}

TEST_F(EffectsTest, APictureSweepsItsLoopsAndANewSweepReplacesTheOld)
{
    auto* picture = window->createChild<PictureLightSweep>();
    // Would run for 10 s. If it went on beside the next sweep, the light would be off its path and
    // the last check would still find it sweeping.
    picture->startSweeping({0, 0}, {9, 9}, 10);
    picture->startSweeping({0, 0}, {100, 0}, 0.5f, 2, 0.25f);
    step(0.25f);
    EXPECT_EQ(picture->getLightPos(), (Point{50, 0}));
    // Each of the two loops takes 0.5 s and a pause of 0.25 s, 1.5 s in all. At 1.35 s the light
    // has crossed for the second time, but the closing pause still counts as sweeping; at 1.65 s
    // it is over.
    runFor(1.1f);
    EXPECT_TRUE(picture->isSweeping());
    runFor(0.3f);
    EXPECT_FALSE(picture->isSweeping());
}

TEST_F(EffectsTest, ReadyMadeAnimationsComeToRest)
{
    EXPECT_TRUE(UiAnimationUtil::popupWindow(window, 0.2f, 0.5f, 0.2f, 1.1f, 0.9f, 0.1f));
    // The starting scale must apply at once, before any step, or the window would be seen at full
    // size for a frame.
    EXPECT_EQ(window->getScale(), (Point{0.5f, 0.5f}));
    runFor(0.7f);
    runAction(window,
              act::sequence(UiAnimationUtil::actShakeIcon(window), UiAnimationUtil::actShakeWindow(window, 2, 0.1f),
                            UiAnimationUtil::getShineAndScaleAction(window, 0, 2, 0.1f, 0.1f, 0.1f),
                            UiAnimationUtil::actFlipCard(window, window, 0.1f, 0.1f)));
    runFor(3);
    // Each animation has to undo its own changes to scale, tint and rotation, as the next one in
    // the sequence starts from what it finds.
    EXPECT_EQ(window->getScale(), (Point{1, 1}));
    EXPECT_EQ(window->getTintColor(), Color{});
    EXPECT_NEAR(window->getRotation(), 0, 1e-6);

    runAction(window, UiAnimationUtil::actRisingReward(window, {0, 100}, 0, 20, 50));
    runFor(1.4f);
    // Starting at a height of 100, the reward rises by 20 and then by 50, to 30, and has faded out
    // completely by then.
    EXPECT_EQ(window->getPosition(), (Point{0, 30}));
    EXPECT_EQ(window->getAlpha(), 0);
}

}  // namespace

/*
 * Runs each entry of one table of effects through the same test of a whole life: it must show,
 * survive the loss of the GL context, move on, and leave nothing behind once its window has gone.
 * An entry holds a name, a moment and a function that starts the effect on a stage made of a
 * full-screen layer and the window inside it. The test draws a picture before the start, at the
 * moment, after the context is restored, a little later and after the removal, and compares them
 * by counting pixels. At the end, the instance counters of the effect classes and the root
 * timeline must be back at zero.
 */
#include "EffectsTest.h"

#include "engine/Director.h"
#include "engine/Graphics.h"
#include "game/effects/BigWinParticle.h"
#include "game/effects/BonusIconParticle.h"
#include "game/effects/CutSceneParticle.h"
#include "game/effects/DoubleMcATL.h"
#include "game/effects/FlopCoinParticle.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/effects/FlyStarParticle.h"
#include "game/effects/FrameSpriteParticle.h"
#include "game/effects/GeneralParticle.h"
#include "game/effects/LabelRaiseATL.h"
#include "game/effects/LightExplotionATL.h"
#include "game/effects/LightSweepATL.h"
#include "game/effects/LineLinkerParticle.h"
#include "game/effects/LobbyThemeParticle.h"
#include "game/effects/MarkParticle.h"
#include "game/effects/MegaBigWinParticle.h"
#include "game/effects/NumIncreasingParticle.h"
#include "game/effects/NumMovableParticle.h"
#include "game/effects/OutlineATL.h"
#include "game/effects/RocketATL.h"
#include "game/effects/ScatterIconParticle.h"
#include "game/effects/ScreenTextParticle.h"
#include "game/effects/SuperBigWinParticle.h"
#include "game/effects/UnlockFunATL.h"
#include "ui/widgets/Button.h"

namespace {

/// `layer` fills the screen, and holds `window`.
struct Stage {
    EffectsTest& test;
    IWindow* layer;
    IWindow* window;
};

// One row of the table. The start function only sets the effect going; the test itself advances
// the time and draws.
struct Show {
    std::string name;
    float moment;  ///< When it is at its best, in seconds.
    std::function<void(Stage)> start;
};

// GoogleTest finds this by argument-dependent lookup. PrintToStringParamName uses it as well, so
// the name becomes the last part of the test's name and has to be unique and made of letters,
// digits and underscores.
void PrintTo(const Show& show, std::ostream* out)
{
    *out << show.name;
}

Show clip(const std::string& name, float moment)
{
    // Captures the name by value, because the lambda runs long after the caller's string has gone.
    // For "gobingo" it plays movie_clips/gobingo.xml on the stage's window.
    return {name, moment, [name](Stage stage) {
                EffectsTest::run(
                    MovieClipATL::createATL({.file = "movie_clips/" + name + ".xml", .host = stage.window}));
            }};
}

const Show kShows[] = {
    clip("gobingo", 1.05f),
    clip("roundover", 0.9f),
    clip("jiazai", 0.3f),
    clip("click", 0.15f),
    {"cut_scene", 0.85f, [](Stage s) { CutSceneParticle::create(s.layer, "play"); }},
    {"fly_coins", 1.2f, [](Stage s) { FlyCoinParticle::create({640, 200}, {200, 680}, 100, s.layer); }},
    {"fly_gems", 1.2f,
     [](Stage s) {
         FlyCoinParticle::create({640, 200}, {900, 680}, 9, s.layer, FlyCoinParticle::PARTICLE_TYPE::GEMS);
     }},
    {"flop_coins", 0.9f, [](Stage s) { FlopCoinParticle::create({640, 300}, {640, 100}, 100, s.layer); }},
    {"fly_star", 0.35f,
     [](Stage s) { FlyStarParticle::create("particles/fly_arrow.plist")->play(s.layer, {200, 150}, {1100, 600}); }},
    {"rising_numbers", 1.5f,
     [](Stage s) { NumMovableParticle::create(s.layer, 0, {s.window->createChild<Button>(), nullptr}, {1250}); }},
    {"pay_line", 0.7f,
     [](Stage s) {
         // The local reference ends with the lambda, so from then on the ribbon lives only as long
         // as something on the stage holds it.
         const auto ribbon = LineLinkerParticle::create(s.layer, 3, 25, 1);
         ribbon->blendIn();
         ribbon->playParticle();
     }},
    {"outline", 0.25f, [](Stage s) { EffectsTest::run(OutlineATL::createATL({.host = s.window})); }},
    {"general", 0.3f, [](Stage s) { GeneralParticle::create(s.window, "particles/bonus_bg.plist", 2); }},
    {"lobby_theme", 1.5f, [](Stage s) { s.window->addNode(LobbyThemeParticle::create().get(), Effect::kFollowing); }},
    {"bonus_icon", 0.5f, [](Stage s) { BonusIconParticle::create(s.window, 1, IWindow::NODE_LAYER_FLAG_FRONT); }},
    {"scatter_icon", 0.35f, [](Stage s) { ScatterIconParticle::create(s.layer, 1)->setPosition({640, 360}); }},
    {"big_win", 2,
     [](Stage s) {
         BigWinParticle::create()->play(s.layer, 5, false);
         ScreenTextParticle::create(s.layer, s.window, "particles_slot/big_win.png", {0, 50}, false);
         NumIncreasingParticle::create(s.layer, 0, 250000, 5, 5.8f, {0, -220});
     }},
    {"super_win", 2, [](Stage s) { SuperBigWinParticle::create()->play(s.test.addMask(*s.layer), 5, false); }},
    {"mega_win", 2, [](Stage s) { MegaBigWinParticle::create()->play(s.test.addMask(*s.layer), 5); }},
    {"label_raise", 0.4f,
     [](Stage s) {
         EffectsTest::run(
             LabelRaiseATL::createATL({.text = "xp+ 250", .centre = {640, 400}, .scale = 2, .parent = s.layer}));
     }},
    {"light_explosion", 0.2f, [](Stage s) { EffectsTest::run(LightExplotionATL::createATL({.host = s.window})); }},
    {"unlock", 1.5f, [](Stage s) { EffectsTest::run(UnlockFunATL::createATL({.icon = s.window})); }},
    {"rocket", 1.3f, [](Stage s) { EffectsTest::run(RocketATL::createATL({.host = s.layer, .start = {640, 460}})); }},
    {"rocket_in_white", 0.2f,
     [](Stage s) { EffectsTest::run(RocketATL::createATL({.host = s.layer, .start = {640, 460}})); }},
    {"daub", 0.7f,
     [](Stage s) {
         const auto mark = std::make_shared<MarkParticle>(s.layer, 25);
         mark->playMarkedAct(s.window);
         // The handler does nothing when called. Its capture holds the last reference to the mark,
         // which therefore lives until the window drops its handlers; without it the mark would be
         // destroyed as soon as this function returned.
         s.window->registerEvent("keeps the effect", s.window, [mark] {});
     }},
    {"double_clip", 1.2f,
     [](Stage s) {
         EffectsTest::run(DoubleMcATL::createATL({.first = {.file = "movie_clips/click.xml", .host = s.window},
                                                  .second = {.file = "movie_clips/bingostar_1.xml", .host = s.window},
                                                  .loops = 3}));
     }},
    {"light_sweep", 0.5f,
     [](Stage s) {
         auto* picture = s.window->createChild<PictureLightSweep>();
         picture->setPieceInfo("icon_trophy");
         picture->setSize(s.window->getSize());
         EffectsTest::run(LightSweepATL::createATL({.picture = picture, .from = {0, 48}, .to = {96, 48}}));
     }},
};

// A unary fold over + has no value for an empty pack, so at least one class must be given.
template <class... Effects>
int liveInstancesOf()
{
    return (Effects::m_TotalInst + ...);
}

// Two classes are added by hand because their counters have names of their own, and the flying
// coins and gems are counted apart. A new effect class has to be listed here, or its leaks go
// unnoticed.
int liveEffects()
{
    return MarkParticle::m_nTotalInst + FlyCoinParticle::m_TotalInstCoins + FlyCoinParticle::m_TotalInstGems +
           liveInstancesOf<BigWinParticle, BonusIconParticle, FlopCoinParticle, FlyStarParticle, FrameSpriteParticle,
                           GeneralParticle, LineLinkerParticle, LineParticle, LobbyThemeParticle, MegaBigWinParticle,
                           MovieClipParticle, NumIncreasingParticle, NumMovableParticle, OutlineParticle,
                           ScatterIconParticle, ScreenTextParticle, SuperBigWinParticle>();
}

class EffectGalleryTest : public EffectsTest, public testing::WithParamInterface<Show> {
protected:
    // Draws afresh without advancing the time, then compares every second pixel of every second
    // row. The result is thus a count of samples, about a quarter of the pixels that really
    // differ: a changed block of 20 x 20 pixels counts as 100.
    int pixelsChangedFrom(const engine::Image& before)
    {
        draw();
        const engine::Image after = screenshot();
        int changed = 0;
        for (int y = 0; y < after.height(); y += 2) {
            for (int x = 0; x < after.width(); x += 2)
                changed += before.at(x, y) != after.at(x, y);
        }
        return changed;
    }
};

// With LOTTAROO_SCREENSHOTS set, each effect leaves its picture in build/screenshots.
TEST_P(EffectGalleryTest, DrawsMovesAndDiesWithItsWindow)
{
    constexpr int kFewestPixels = 20;
    // The backdrop is a sibling of the layer and stays when the layer is removed, so the last
    // picture can equal the first one.
    auto* backdrop = screen->createChild<Panel>();
    backdrop->setBgStyle("cs_violet");
    backdrop->setSize(screen->getSize());
    auto* layer = screen->createChild<Panel>();
    layer->setSize(screen->getSize());
    layer->addChild(window);
    draw();
    const engine::Image empty = screenshot();

    GetParam().start({*this, layer, window});
    // Some effects learn where they are, or move on, only by being drawn.
    engine::Graphics::getInstance().setRasterizing(false);
    // Steps first and draws after, once for each started frame time, until the effect's moment is
    // reached.
    for (float time = 0; time < GetParam().moment; time += kFrameTime) {
        step();
        draw();
    }
    // The comparisons read real pixels, so rasterizing has to be on again before the first of
    // them.
    engine::Graphics::getInstance().setRasterizing(true);
    EXPECT_GT(pixelsChangedFrom(empty), kFewestPixels) << "it shows";
    const engine::Image midPlay = screenshot();
    if (std::getenv("LOTTAROO_SCREENSHOTS"))
        EXPECT_TRUE(saveScreenshot(midPlay, "effect-" + GetParam().name));
    // No time passes between the picture and the comparison below, so a single differing sample
    // comes from the restored context and not from the animation.
    gl.loseAndRecreate();
    engine::Director::getInstance().restoreContext();
    EXPECT_EQ(pixelsChangedFrom(midPlay), 0) << "it outlives the GL context";
    runFor(0.1f);
    EXPECT_GT(pixelsChangedFrom(midPlay), kFewestPixels) << "it moves";

    layer->removeFromParent();
    // Longer than the longest durations in the table, 5 s of celebration and 5.8 s for its number,
    // so whatever goes on without its window has time to end before the counters are read.
    runFor(8);
    EXPECT_EQ(pixelsChangedFrom(empty), 0);
    EXPECT_EQ(liveEffects(), 0);
    EXPECT_EQ(RootTimeLine::getInstance().numSubTimeLines(), 0);
    PictureLightSweep::terminate();
}

INSTANTIATE_TEST_SUITE_P(, EffectGalleryTest, testing::ValuesIn(kShows), testing::PrintToStringParamName());

}  // namespace

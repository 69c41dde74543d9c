/*
 * Runs the loading panels and checks the percent they show, the event that reports completion, the
 * logo animation, the theme icon, the support button and the back key. The tests steer the panels
 * mainly through the loading manager and then advance the game with runFor, or with runUntil and a
 * time limit. Results depend on how long the game has run since the last call, so the durations
 * belong to the checks as much as the order of calls does.
 */
#include "game/modules/loading/SceneLoading.h"

#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/ProgressHighLightBar.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/loading/PanelLoading.h"
#include "protocol/LocalMessages.h"
#include "support/OfflineGame.h"
#include "ui/resources/PieceInfo.h"
#include "ui/resources/UiResMgr.h"
#include "ui/timeline/RootTimeLine.h"
#include "ui/widgets/Picture.h"

#include <gmock/gmock.h>

namespace {

using enum LOADING_PANEL_TYPE;

// Deriving from IEventDispatcher lets the fixture pass itself as the listener when a test
// registers for an event.
struct SceneLoadingTest : testing::Test, IEventDispatcher {
    std::string text(std::string_view path) const { return startup.requireChild<Label>(path)->getText(); }

    // The game must come first, because the references below are looked up while the fixture is
    // being constructed. The cast throws if the startup panel is of another type.
    OfflineGame game;
    LoadingMgr& loading = LoadingMgr::getInstance();
    PanelLoading& startup = dynamic_cast<PanelLoading&>(*loading.getScene()->getLoadingPanel(STARTUP));
    PanelLoadingBase& theme = *loading.getScene()->getLoadingPanel(THEME);
};

TEST_F(SceneLoadingTest, ThePercentNeverRunsAheadOfTheWorkAndCompletesHalfASecondAfterItIsFull)
{
    int completions = 0;
    startup.registerEvent(PanelLoadingEvent::LOADING_COMPLETE, this, [&] { ++completions; });

    loading.setLoadingPercent(0.25f, "working");
    game.runFor(0.5);
    // The bar has reached about 0.15 of the reported 0.25 after half a second, roughly 0.3 a
    // second. At that pace the next 0.7 seconds would add 0.21, but the text has to stop at 25%.
    EXPECT_NEAR(startup.getShownPercent(), 0.15f, 0.01f);
    loading.startLoading(SCENE_IDS::LOADING, STARTUP);
    game.runFor(0.7);
    EXPECT_EQ(text("m_PanelMsg/m_LblPercent"), "25%");
    EXPECT_EQ(text("m_PanelMsg/m_LblMsg"), "Loading..");
    EXPECT_EQ(text("m_LblDetail"), "working");

    loading.endLoading(SCENE_IDS::LOADING, STARTUP);
    game.runFor(0.55);
    EXPECT_EQ(text("m_PanelMsg/m_LblPercent"), "100%");
    game.runFor(0.4);
    // Nothing is sent 0.95 seconds after loading ended, although the text already says 100%. The
    // longer run that follows then has to bring exactly one event.
    EXPECT_EQ(completions, 0);
    game.runFor(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoadingTest, APanelThatARestartReplacedNeverCompletes)
{
    theme.registerEvent(PanelLoadingEvent::LOADING_COMPLETE, this, [] { ADD_FAILURE() << "the hidden panel"; });
    loading.setLoadingPercent(0.1f, "a theme");
    loading.startLoading(SCENE_IDS::LOADING, THEME);
    game.runFor(0.1);

    // The startup panel takes over while the theme panel is still under way. Five seconds leave
    // the replaced panel ample time to complete by mistake, which would call the failing listener.
    loading.startLoading(SCENE_IDS::LOADING, STARTUP);
    loading.endLoading(SCENE_IDS::LOADING, STARTUP);
    game.runFor(5);
    EXPECT_EQ(startup.getShownPercent(), 1.0f);
}

TEST_F(SceneLoadingTest, TheLogoIsItsClipOnlyAndTheTwinkleFollowsOnceAndTheEndOfLoadingRemovesThem)
{
    const IWindow* logo = startup.requireChild("m_PanelParticle/m_PicLogo");
    // The count is taken before the animation starts, so the comparison at the end shows whether a
    // time line was left behind.
    const int timeLinesBefore = TimeLine::m_nTotalTimeLines;
    const auto clipsOnStage = [] {
        int playing = 0;
        for (const TimeLine* logoAnim : RootTimeLine::getInstance().getSubTimeLinesByName("LoadingATL"))
            for (const TimeLine* clip : logoAnim->getSubTimeLinesByName("MovieClipATL"))
                playing += clip->isRunning() ? 1 : 0;
        return playing;
    };
    loading.setLoadingPercent(0.5f, "login to platform...");
    startup.playLogoAnim();
    game.runFor(1.6);
    game.saveScreenshot("loading");
    EXPECT_EQ(clipsOnStage(), 1);

    // The count alone cannot tell the two clips apart, so the order of the waits does: 1 to 0 is
    // the logo's clip ending, 0 to 1 the twinkle starting, and 1 to 0 its end. The five seconds
    // after that would reveal a repeat.
    ASSERT_TRUE(game.runUntil([&] { return clipsOnStage() == 0; }, 120)) << "the logo's clip ends";
    EXPECT_FALSE(logo->isVisible());
    ASSERT_TRUE(game.runUntil([&] { return clipsOnStage() == 1; }, 1)) << "the twinkle follows";
    ASSERT_TRUE(game.runUntil([&] { return clipsOnStage() == 0; }, 10)) << "and plays once";
    game.runFor(5);
    EXPECT_EQ(clipsOnStage(), 0);
    EXPECT_FALSE(logo->isVisible());

    // This time loading ends in the middle of the animation, which must take the running clip away
    // with it.
    startup.playLogoAnim();
    game.runFor(1);
    loading.endLoading(SCENE_IDS::LOADING, STARTUP);
    game.runFor(1);
    EXPECT_EQ(clipsOnStage(), 0);
    EXPECT_EQ(TimeLine::m_nTotalTimeLines, timeLinesBefore);
}

TEST_F(SceneLoadingTest, TheThemePanelShowsTheIconOfWhatIsLoading)
{
    UiResMgr::getInstance().loadLists("lobby_icons_slot");
    const auto iconFor = [&](int32_t themeId) {
        // The event is dispatched by hand, so the icon follows from the theme id alone without a
        // download. Theme 1099 gets the general icon and 1001 its own.
        ThemeResMgrEvent start(ThemeResMgrEvent::THEME_RES_DOWNLOAD_START);
        start.themeId = themeId;
        ThemeResMgr::getInstance().dispatchEvent(start);
        return theme.requireChild<Picture>("m_PicLogo")->getPieceInfo()->getId();
    };
    EXPECT_EQ(iconFor(1099), "slots_lobby_icon_comming_normal");
    EXPECT_EQ(iconFor(1001), "slots_lobby_icon1001");

    loading.startLoading(SCENE_IDS::SLOT_GAME, THEME);
    loading.setLoadingPercent(0.4f, "Downloading");
    game.runFor(2);
    game.saveScreenshot("loading_theme");
    EXPECT_FALSE(startup.isVisible());
    EXPECT_FLOAT_EQ(theme.getShownPercent(), 0.4f);
}

TEST_F(SceneLoadingTest, LiveSupportOpensAPageAndTheBackKeyEndsTheGame)
{
    const Point button = startup.requireChild("m_PanelLiveSupport/m_BtnLiveChat")->getScreenPositionCenter();
    game.tap(button.x, button.y);
    // The size has to be asserted first, because the next line reads element 0.
    ASSERT_EQ(game.sent<MsgStartActivity>().size(), 1u);
    EXPECT_THAT(game.sent<MsgStartActivity>()[0].url, testing::HasSubstr("1.2.3"));

    game.pressBack();
    EXPECT_TRUE(game.runUntil([&] { return game.hasQuit; }));
}

TEST_F(SceneLoadingTest, TheBarsHighlightRidesItsEdgeAwayFromTheEnds)
{
    auto* bar = startup.requireChild<ProgressHighLightBar>("m_PanelLoadingBar/m_PanelProgressBar");
    const IWindow* highlight = bar->requireChild("m_PicHighLight");
    bar->setHighLightOffet(5, 2);
    // The value 50 comes last on purpose, since the checks after the loop measure the bar at half:
    // a clip of 300, and a highlight at 300 - 24 + 5 = 281.
    for (const auto& [percent, visible] : {std::pair{3, false}, {97, false}, {50, true}}) {
        bar->setProgress(percent, 100);
        EXPECT_EQ(highlight->isVisible(), visible) << percent;
    }
    EXPECT_EQ(bar->getClipRect()->width, 300);
    EXPECT_EQ(highlight->getPosition(), (Point{300 - 24 + 5, 2}));
}

}  // namespace

/*
 * Runs the bonus-game meter on a minimal layout and observes it from outside, by which panel is
 * visible, which stars are lit and how wide it is. The goal reaches the shared mini-game handler
 * first, then a meter is created, then bingo counts are set on it. A flip squeezes the horizontal
 * scale towards 0 and back, so the narrowest scale over a stretch of frames tells whether one took
 * place.
 */
#include "game/modules/room/PanelMiniGameStars.h"
#include "base/Format.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "protocol/MiniGameMessages.h"
#include "support/OfflineGame.h"
#include "ui/layout/LayoutXml.h"
#include "ui/timeline/RootTimeLine.h"
#include "ui/widgets/Label.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr auto kLayout = R"(
<Panel width="300" height="330">
  <Panel id="m_PanelBalls">
    <Panel id="m_PanelContent">
      <Panel id="m_PanelStars">
        <Picture id="m_PicStar0"/><Picture id="m_PicStar1"/><Picture id="m_PicStar2"/>
        <Picture id="m_PicStar3"/><Picture id="m_PicStar4"/><Picture id="m_PicStar5"/>
      </Panel>
      <Label id="m_LblBallDesc"/>
    </Panel>
  </Panel>
  <Panel id="m_PanelSwirl">
    <Panel id="m_PanelSwirlClipper" width="276" height="306"><Picture id="m_PicSwirl"/></Panel>
    <Panel id="m_DiamondMask" width="276" height="306"/>
    <Button id="m_BtnMinigame"/>
  </Panel>
  <Panel id="m_PanelTip"><Label id="m_LblTip"/></Panel>
</Panel>)";

class PanelMiniGameStarsTest : public Test {
protected:
    /// A meter in a room whose bonus game needs `needed` bingos; 0 is a room without one.
    void enterRoom(int32_t needed)
    {
        HandlerMiniGame::getInstance().onMiniGameTimesResponse(MsgMiniGameBingoTimes::of(1, 0, needed));
        meter = LayoutXml::parse(kLayout).create<PanelMiniGameStars>();
    }

    /// Which face shows: "stars", "swirl" or "tip".
    std::string face() const
    {
        // The tip is asked for first, so it decides the face whatever the state of the other two
        // panels.
        if (meter->requireChild("m_PanelTip")->isVisible())
            return "tip";
        return meter->requireChild("m_PanelBalls")->isVisible() ? "stars" : "swirl";
    }

    /// "v" for a star that shows and is lit, "o" for one that shows dark, "-" for one that is hidden.
    std::string stars() const
    {
        std::string marks;
        for (int32_t i = 0; i < PanelMiniGameStars::kStars; ++i) {
            const IWindow& star =
                *meter->requireChild(strformat("m_PanelBalls/m_PanelContent/m_PanelStars/m_PicStar%d", i));
            // Hidden is tested before lit, so a hidden star gives "-" even if it is enabled.
            marks += !star.isVisible() ? '-' : star.isEnable() ? 'v' : 'o';
        }
        return marks;
    }

    /// The narrowest the meter gets over `seconds`.
    float narrowestFor(double seconds)
    {
        float narrowest = meter->getScale().x;
        for (double t = 0; t < seconds; t += kFrameSeconds) {
            game.frame(kFrameSeconds);
            narrowest = std::min(narrowest, meter->getScale().x);
        }
        return narrowest;
    }

    static constexpr double kFrameSeconds = 1.0 / 30;

    OfflineGame game;
    // Declared after the game so that it is destroyed before it, while the UI it belongs to still
    // exists.
    std::unique_ptr<PanelMiniGameStars> meter;
};

TEST_F(PanelMiniGameStarsTest, LightsAStarForEachBingoAndTurnsOverWhenFull)
{
    struct Case {
        int32_t needed, count;
        bool flip;
        const char* stars;
        const char* text;
        const char* face;
    };
    // A full meter stays on the stars unless flipping is allowed, as 6 of 6 with false shows. A
    // count of 7 is capped to "(6/6)". With no goal the stars are hidden, the text falls back on
    // 6, and the tip is shown.
    for (const Case& c : {Case{6, 0, true, "oooooo", "(0/6)", "stars"}, Case{6, 5, true, "vvvvvo", "(5/6)", "stars"},
                          Case{6, 6, false, "vvvvvv", "(6/6)", "stars"}, Case{6, 7, true, "vvvvvv", "(6/6)", "swirl"},
                          Case{0, 0, true, "------", "(0/6)", "tip"}}) {
        SCOPED_TRACE(testing::Message() << "need " << c.needed << ", count " << c.count);
        enterRoom(c.needed);
        // Without animation the face changes within the call, so no frame is run and the scale is
        // still 1.
        meter->setBingoCount(c.count, false, c.flip);
        EXPECT_EQ(stars(), c.stars);
        EXPECT_THAT(meter->requireChild<Label>("m_PanelBalls/m_PanelContent/m_LblBallDesc")->getText(),
                    EndsWith(c.text));
        EXPECT_EQ(face(), c.face);
        EXPECT_EQ(meter->getScale().x, 1);
    }
}

TEST_F(PanelMiniGameStarsTest, AFullMeterTurnsOverSlowlyEvenInARoomWithoutABonusGame)
{
    enterRoom(0);
    // The limit is 0.1 and not 0, as a frame need not fall on the exact moment the meter is
    // edge-on.
    EXPECT_LT(narrowestFor(2), 0.1f) << "a meter without a goal is full as soon as it is attached";
    EXPECT_EQ(meter->getScale().x, 1);
    EXPECT_EQ(face(), "tip");

    enterRoom(6);
    // An empty meter in a room with a goal must not flip on its own; the flip below then comes
    // from the new count alone.
    EXPECT_EQ(narrowestFor(2), 1);
    meter->setBingoCount(6, true, true);
    EXPECT_LT(narrowestFor(2), 0.1f);
    EXPECT_EQ(meter->getScale().x, 1);
    EXPECT_EQ(face(), "swirl");
}

TEST_F(PanelMiniGameStarsTest, AFlipCutShortByARestartFallsBackOnTheStars)
{
    enterRoom(6);
    // Lets the meter settle first, so the tint read next is its resting colour.
    narrowestFor(2);
    const Color white = meter->getTintColor();
    for (const double cutAt : {0.2, 1.2}) {  // as it shines, and as it turns
        SCOPED_TRACE(cutAt);
        meter->setBingoCount(6, true, true);
        narrowestFor(cutAt);
        // Ensures the cut hits a running flip: at 0.2 s the tint has changed, at 1.2 s the width
        // has. Otherwise the checks below would pass without testing anything.
        ASSERT_TRUE(meter->getTintColor() != white || meter->getScale().x < 1) << "the flip is under way";
        // Removing the timelines ends the flip before its last step. The meter must restore tint
        // and scale itself and stay on the stars, from where the second round can start a flip
        // again.
        RootTimeLine::getInstance().removeAllSubTimeLines();
        EXPECT_EQ(meter->getTintColor(), white);
        EXPECT_EQ(meter->getScale().x, 1);
        EXPECT_EQ(face(), "stars");
    }
}

}  // namespace

/*
 * Takes a dialog and a tip through opening, closing and taps, and checks their scale, their place
 * in the window tree and the events and sounds they cause. Time moves only as the tests step it,
 * so they can look between frames, and heard() hands over the events since it was last asked.
 */
#include "game/custom_controls/DialogBase.h"

#include "game/modules/common/PanelCommonTip.h"
#include "support/ControlsTest.h"
#include "ui/widgets/Button.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct DialogTest : ControlsTest {
    DialogBase dialog{"ui/huds/1280x720/MsgBoxGameCenter.xml"};
};

TEST_F(DialogTest, GrowsPastItsSizeAndSettlesAndItsCloseButtonShrinksItAway)
{
    listen(&dialog, DialogEvent::EVENT_OPEN_WND);
    listen(&dialog, DialogEvent::EVENT_OPEN_CLOSE);
    ASSERT_TRUE(dialog.show());
    EXPECT_EQ(dialog.getScale().x, 0.75f);
    float largest = 0;
    // The peak is gathered frame by frame, as the overshoot is gone by the end: from 0.75 up to
    // 1.05 and back to 1.
    for (int frame = 0; frame < 20; ++frame) {
        step();
        largest = std::max(largest, dialog.getScale().x);
    }
    EXPECT_FLOAT_EQ(largest, 1.05f);
    EXPECT_EQ(dialog.getScale().x, 1);
    EXPECT_FALSE(dialog.show());
    EXPECT_THAT(heard(), ElementsAre("EVENT_OPEN_WND"));
    EXPECT_EQ(timesPlayed("SFX_OPEN_WND"), 1);

    tap(dialog.findChildById("m_BtnClose"));
    EXPECT_FALSE(dialog.isShow());
    // isShow() turns false at once, but the close event waits until the shrinking has run.
    EXPECT_THAT(heard(), IsEmpty());
    runFor(0.3f);
    EXPECT_THAT(heard(), ElementsAre("EVENT_OPEN_CLOSE"));
    EXPECT_EQ(timesPlayed("SFX_COMMON_CLICK"), 1);
    EXPECT_EQ(ui.getModalScreenChildNodeNum(), 0);
}

TEST_F(DialogTest, ClosingOneOfTwoKeepsTheMask)
{
    DialogBase second("ui/huds/1280x720/MsgBoxGameCenter.xml");
    dialog.show();
    second.show();
    second.close();
    runFor(0.3f);
    // The dialog still open, and the mask.
    EXPECT_EQ(ui.getModalScreenChildNodeNum(), 2);
}

TEST_F(DialogTest, AMissingLayoutIsAFailureEveryTime)
{
    DialogBase broken("ui/huds/1280x720/nowhere.xml");
    EXPECT_FALSE(broken.show());
    EXPECT_FALSE(broken.show());
    EXPECT_EQ(broken.getParent(), nullptr);
    takeMissingContent();
}

TEST_F(DialogTest, ATapOutsideTheTipClosesItAndClicksWhatIsBeneath)
{
    auto* button = load<Button>(R"(<Button x="1000" y="600" width="200" height="64"/>)");
    listen(button, ButtonEvent::BUTTON_CLICKED);
    PanelCommonTip tip;
    ASSERT_TRUE(tip.onCreated());
    tap({100, 100});
    tip.setTip("Daub the called numbers.");
    tip.show();

    tap(&tip);
    EXPECT_NE(tip.getParent(), nullptr);
    tap(button);
    EXPECT_EQ(tip.getParent(), nullptr);
    EXPECT_THAT(heard(), ElementsAre("BUTTON_CLICKED"));
}

}  // namespace

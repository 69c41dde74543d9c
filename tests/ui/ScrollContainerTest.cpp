#include "ui/widgets/ScrollContainer.h"

#include "support/UiTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Three pages of 300, covered by one button.
struct Scrolling : UiTest {
    Scrolling()
    {
        strip->setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
        strip->setPageSize({300, 100});
        listen(strip->getChild(0), ButtonEvent::BUTTON_CLICKED, "click");
        listen(strip, ScrollEvent::SCROLL_READY_SCROLL, "drag");
        listen(strip, ScrollEvent::SCROLL_ACTION_START, "start");
        listen(strip, ScrollEvent::SCROLL_ACTION_STOP, "stop");
    }

    float scrollX() const { return strip->getScrollPosition().x; }

    ScrollContainer* strip = load<ScrollContainer>(
        R"(<ScrollContainer x="400" width="300" height="100"><Button width="900" height="100"/></ScrollContainer>)");
};

TEST_F(Scrolling, TwentyPixelsStillClickAndTwentyOneDragAndSnap)
{
    drag({600, 50}, {580, 90});
    EXPECT_THAT(heard(), ElementsAre("click"));

    drag({600, 50}, {579, 50});
    EXPECT_EQ(scrollX(), 21);
    EXPECT_EQ(strip->getNextScrollPageIndex(), 1);
    step(0.15f);
    EXPECT_THAT(heard(), ElementsAre("drag", "start"));
    step(0.051f);
    EXPECT_THAT(heard(), ElementsAre("stop"));
    EXPECT_EQ(strip->getScrollPosition(), (Point{300, 0}));
}

TEST_F(Scrolling, WhereADragGoesAndWhereItComesToRest)
{
    struct Case {
        bool limited, paging;
        float start, travel, dragged, rest;
    };
    const Case cases[] = {
        {false, true, 300, 50, 250, 0},   {false, true, 600, -80, 680, 600}, {false, true, 0, 80, -80, 0},
        {true, true, 0, 80, -30, 0},      {true, true, 600, -80, 630, 600},  {false, false, 0, -50, 50, 50},
        {false, true, 0, -390, 390, 600},  // Far outside the container, which holds on to the touch.
    };
    strip->setMaxScrollXOffset(30);
    for (const Case& c : cases) {
        strip->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, c.limited);
        strip->setScrollState(ScrollContainer::SCROLL_STATE_PAGING, c.paging);
        strip->setScrollPosition(c.start, 0);
        press({550, 50});
        moveTo({550 + std::copysign(25.0f, c.travel), 50});
        moveTo({550 + c.travel, 50});
        EXPECT_EQ(scrollX(), c.dragged);
        release({550 + c.travel, 50});
        runFor(0.25f);
        EXPECT_EQ(scrollX(), c.rest) << c.start << " by " << c.travel;
    }
}

TEST_F(Scrolling, AShortGlideIsAJumpAndAForbiddenOneIsRefused)
{
    EXPECT_TRUE(strip->scrollToPositionX(19));
    EXPECT_EQ(scrollX(), 19);
    EXPECT_FALSE(strip->scrollToPageY(1));
    tap({750, 50});
    EXPECT_THAT(heard(), IsEmpty()) << "nor is the button hit outside the container";

    strip->setContentSize({1000, 100});
    EXPECT_EQ(strip->getNumPagesX(), 4);
}

TEST_F(Scrolling, DisablingOrDestroyingItInMidDragGivesTheTouchesBack)
{
    auto* other = load(R"(<Button y="300" width="100" height="100"/>)");
    listen(other, ButtonEvent::BUTTON_CLICKED, "other");

    press({600, 50});
    moveTo({500, 50});
    strip->setEnable(false);
    tap(other);
    EXPECT_THAT(heard(), ElementsAre("drag", "start", "other"));

    strip->setEnable(true);
    strip->registerEvent(ScrollEvent::SCROLL_READY_SCROLL, this, [this] { strip->removeFromParent(); });
    drag({600, 50}, {500, 50});
    runFor(0.25f);
    tap(other);
    EXPECT_THAT(heard(), ElementsAre("drag", "other"));
}

}  // namespace

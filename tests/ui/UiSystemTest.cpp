#include "ui/UiSystem.h"

#include "support/UiTest.h"
#include "ui/CoordinateUtil.h"
#include "ui/widgets/Button.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ModalWindows = UiTest;

struct Scheduling : UiTest {
    void count() { ++calls; }
    void countForever()
    {
        ++calls;
        ui.scheduleUpdateOnce(0, this, &Scheduling::countForever);
    }

    int calls = 0;
};

TEST(UiDevice, ATallDeviceCentresTheScreenAndTheMaskCoversTheBands)
{
    UiRig rig(1280, 960);
    rig.press({0, 0});
    rig.ui.systemTouchEnd({640, 600});
    EXPECT_EQ(rig.ui.getCurrentMousePos(), (Point{640, 240}));

    IWindow* page = rig.load(R"(<Panel width="1280" height="720" style="cs_White"/>)");
    rig.draw();
    for (const auto& [y, level] : {std::pair{119, 0}, {120, 255}, {839, 255}, {840, 0}})
        EXPECT_THAT(pixelAt(640, y), IsColor(level, level, level)) << y;

    Panel dialog;
    rig.ui.getModalScreen()->setMaskBgStyle("cs_White");
    rig.ui.getModalScreen()->setMaskSize({1280, 960});
    rig.ui.getModalScreen()->setMaskPos({0, -120});
    rig.ui.showModalWindow(&dialog);
    rig.draw();
    EXPECT_THAT(pixelAt(0, 0), IsColor(255, 255, 255));
    EXPECT_THAT(pixelAt(1279, 959), IsColor(255, 255, 255));

    page->setPosition(0, 540);
    EXPECT_FLOAT_EQ(CoordinateUtil::getYPercentOffset(page), 60);
    CoordinateUtil::setWindowTopMost(page);
    EXPECT_EQ(page->getPosition().y, -120);
    CoordinateUtil::setWindowBottom(page);
    EXPECT_EQ(page->getPosition().y, 120);
    EXPECT_EQ(CoordinateUtil::adjustPosition({500, 7}, -1, 1), (Point{340, 7}));
}

TEST(UiDevice, ASmallDeviceScalesTouchesAndClips)
{
    UiRig rig(640, 480);
    EXPECT_EQ(rig.ui.convertTouchPos({100, 420}), (Point{200, 0}));

    rig.load(R"(<Panel width="1280" height="720" style="cs_White"/>)")->setClipRect(Rect{100, 200, 100, 100});
    rig.draw();
    for (const auto& [point, level] :
         {std::pair{Point{100, 200}, 255}, {{198, 298}, 255}, {{98, 200}, 0}, {{198, 300}, 0}})
        EXPECT_THAT(rig.pixel(point), IsColor(level, level, level)) << point.x << "," << point.y;
}

TEST_F(ModalWindows, ACapturedWindowInAScrolledParentIsTouchedWhereTheFingerIs)
{
    IWindow* outer = load(R"(<Panel x="100" y="100" width="200" height="200"><Panel id="inner" y="100" width="200"
        height="200"><Button id="a" width="200" height="50"/><Button id="b" y="50" width="200" height="50"/></Panel>
        </Panel>)");
    outer->setScrollPosition(0, 100);
    IWindow* inner = outer->findChildAs<IWindow>("inner");
    listen(inner->findChildAs<IWindow>("a"), ButtonEvent::BUTTON_CLICKED, "a");
    listen(inner->findChildAs<IWindow>("b"), ButtonEvent::BUTTON_CLICKED, "b");

    for (const bool captured : {false, true}) {
        if (captured)
            ASSERT_TRUE(ui.captureMouseEvent(inner));
        tap({150, 125});
        tap({150, 175});
        EXPECT_THAT(heard(), ElementsAre("a", "b")) << captured;
    }
    ui.releaseMouseEvent(inner);
}

TEST_F(ModalWindows, StackAboveOneMaskAndKeepAllInputFromTheScreen)
{
    auto* button = load(R"(<Button width="100" height="100"/>)");
    listen(button, ButtonEvent::BUTTON_CLICKED);
    Panel first;
    Panel second;
    first.setSize(400, 200);

    press({50, 50});
    ASSERT_TRUE(ui.showModalWindow(&first));
    EXPECT_FALSE(button->isTouched());
    EXPECT_FALSE(ui.showModalWindow(&first));
    EXPECT_EQ(first.getPosition(), (Point{440, 260}));
    ui.showModalWindow(&second);
    ui.closeModalWindow(&first);
    EXPECT_EQ(ui.getModalScreenChildNodeNum(), 2);
    tap(button);
    EXPECT_THAT(heard(), IsEmpty());

    EXPECT_TRUE(ui.closeModalWindow(&second));
    EXPECT_FALSE(ui.closeModalWindow(&second));
    EXPECT_FALSE(ui.closeAllModalWindows());
    tap(button);
    EXPECT_THAT(heard(), ElementsAre("BUTTON_CLICKED"));
}

TEST_F(ModalWindows, ClosingDestroysNothingAndDestroyingCloses)
{
    const WeakRef<Panel> fromLayout = screen->createChild<Panel>();
    ui.showModalWindow(fromLayout.get());
    ui.reset();
    EXPECT_TRUE(fromLayout);

    ui.showModalWindow(std::make_unique<Panel>().get());
    EXPECT_FALSE(ui.getModalScreen()->isVisible());
}

TEST_F(ModalWindows, APopUpOpensTowardsTheMiddleAndStaysOnTheScreen)
{
    Panel popup;
    popup.setSize(700, 100);
    EXPECT_EQ(CoordinateUtil::calculatePopupPos(&popup, {10, 20}), (Point{10, 20}));
    EXPECT_EQ(CoordinateUtil::calculatePopupPos(&popup, {1000, 600}), (Point{300, 500}));
    EXPECT_EQ(CoordinateUtil::calculatePopupPos(&popup, {600, 20}), (Point{580, 20}));
    EXPECT_EQ(CoordinateUtil::calculatePopupPos(&popup, {650, 20}), (Point{0, 20}));
}

TEST_F(Scheduling, CallsComeInOrderBeforeTheFrameEventAndChainWithinAFrame)
{
    std::string order;
    ui.registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, [&] { order += '|'; });
    ui.scheduleUpdateOnce(1, this, [&] { order += 'c'; });
    ui.scheduleUpdateOnce(0, this, [&] {
        order += 'a';
        ui.scheduleUpdateOnce(0, this, [&] { order += 'b'; });
    });
    for (int frame = 0; frame < 3; ++frame)
        step(0.5f);
    EXPECT_EQ(order, "ab|c||");
}

TEST_F(Scheduling, CancelledCallsAndThoseOfDeadTargetsAreNotMade)
{
    auto doomed = std::make_unique<Panel>();
    ui.scheduleUpdateOnce(0, this, &Scheduling::count);
    ui.scheduleUpdateOnce(0, this, &Scheduling::count);
    ui.scheduleUpdateOnce(0, this, [&] {
        ui.unscheduleUpdate(this, &Scheduling::count);
        doomed.reset();
    });
    ui.scheduleUpdateOnce(0, this, &Scheduling::count);
    ui.scheduleUpdateOnce(0, doomed.get(), [this] { count(); });
    ui.scheduleUpdateOnce(0, this, [this] { calls += 10; });
    step();
    EXPECT_EQ(calls, 12);
}

TEST_F(Scheduling, ACallThatKeepsSchedulingItselfLetsTheFrameEnd)
{
    countForever();
    step();
    const int afterOneFrame = calls;
    step();
    EXPECT_GT(calls, afterOneFrame);
}

}  // namespace

/*
 * Runs whole frames of an offline game to check the order of work within a frame and how the scene
 * makes room for the keyboard.
 */
#include "engine/Director.h"
#include "engine/InputDispatcher.h"
#include "engine/Node.h"
#include "game/utils/TimerDispatcher.h"
#include "support/OfflineGame.h"
#include "ui/IScreen.h"
#include "ui/Panel.h"
#include "ui/UiEvents.h"
#include "ui/UiSystem.h"
#include "ui/timeline/TimeLines.h"

#include <gmock/gmock.h>

TEST(LayerMain, AFrameRunsTimelinesThenTimersThenTheUi)
{
    OfflineGame game;
    IEventDispatcher owner;
    std::string order;
    game.frame();
    // The callbacks are registered in the reverse of the expected order, so the result cannot come
    // from the order of registration.
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, &owner, [&] { order += "ui"; });
    TimerDispatcher::getInstance().scheduleTimerFunction(&owner, [&] { order += "timer "; }, 0.001f, 1);
    RootTimeLine::getInstance().addSubTimeLine(atl::call(&owner, [&] { order += "timeline "; }));
    game.frame();
    EXPECT_EQ(order, "timeline timer ui");
}

TEST(LayerMain, TheSceneLiftsByWhatTheKeyboardWouldCover)
{
    OfflineGame game({.dataDirectory = {}, .width = 640, .height = 360});
    engine::InputDispatcher& input = engine::InputDispatcher::getInstance();
    const auto liftAfter = [&](double seconds) {
        game.runFor(seconds);
        return engine::Director::getInstance().scene()->position().y;
    };
    game.frame();
    input.keyboardShowing({0, 0, 640, 250});
    EXPECT_EQ(liftAfter(1), 0) << "nothing has the focus";

    auto* field = UiSystem::getInstance().getCurrentScreen()->createChild<Panel>();
    field->setPosition(0, 560);
    field->setSize(200, 60);
    UiSystem::getInstance().setFocusedWindow(field);
    input.keyboardShowing({0, 0, 640, 250});
    // The UI is twice the size of this view, so the field's bottom at 620 lies at 310. The
    // keyboard's top is at 360 - 250 = 110, hence a lift of 200, half done after 0.1 s. With the
    // field at 100, its bottom at 80 is clear of the keyboard and nothing moves.
    EXPECT_NEAR(liftAfter(0.1), 100, 20);
    EXPECT_EQ(liftAfter(1), 200);
    input.keyboardHiding();
    EXPECT_EQ(liftAfter(0.3), 0);

    field->setPosition(0, 100);
    input.keyboardShowing({0, 0, 640, 250});
    EXPECT_EQ(liftAfter(1), 0);
}

/*
 * Joins the engine to the UI: the frames, touches, keys and text that this layer receives are
 * passed on to UiSystem. The time lines and the timers advance here as well, before the UI, so
 * that it sees their results in the same frame. The soft keyboard is dealt with here, by moving
 * the whole scene.
 */
#include "game/app/LayerMain.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/IWindow.h"
#include "ui/UiSystem.h"
#include "ui/timeline/RootTimeLine.h"

#include <algorithm>

namespace {

constexpr float kLiftPerSecond = 1000;

UiSystem& ui()
{
    return UiSystem::getInstance();
}

}  // namespace

void LayerMain::update(float dt)
{
    RootTimeLine::getInstance().update(dt);
    TimerDispatcher::getInstance().run(dt);
    ui().systemUpdate(dt);
}

void LayerMain::draw()
{
    ui().systemRender();
}

bool LayerMain::onTouchBegan(engine::Vec2 point)
{
    ui().systemTouchBegin(point);
    return true;
}

void LayerMain::onTouchMoved(engine::Vec2 point)
{
    ui().systemTouchMove(point);
}

void LayerMain::onTouchEnded(engine::Vec2 point)
{
    ui().systemTouchEnd(point);
}

void LayerMain::onTouchCancelled(engine::Vec2 point)
{
    ui().systemTouchCancelled(point);
}

void LayerMain::onKeyPressed(engine::Key key)
{
    ui().systemKeyPressed(key == engine::Key::Back ? KEY_CODE::BACK : KEY_CODE::MENU);
}

void LayerMain::onTextInserted(std::string_view text)
{
    ui().systemChar(std::string(text));
}

void LayerMain::onBackspace()
{
    ui().systemChar("\b");
}

void LayerMain::onKeyboardShowing(const engine::Rect& area)
{
    const IWindow* focused = ui().getFocusedWindow();
    if (!focused)
        return;
    const float lowerEdge =
        CoordinateUtil::uiPosition2ScenePosition(focused->getScreenPosition()).y - focused->getSize().height;
    // A keyboard 600 high over a lower edge at 200 with a scale of 2 needs a lift of 600 - 400 =
    // 200, which takes 0.2 seconds. A window clear of the keyboard gives zero or less, and nothing
    // moves.
    m_keyboardLift = area.height - lowerEdge * ui().getDeviceHeightScale();
    if (m_keyboardLift > 0)
        moveSceneTo(m_keyboardLift);
}

void LayerMain::onKeyboardHiding()
{
    moveSceneTo(0);
}

void LayerMain::moveSceneTo(float y) const
{
    engine::Node* scene = engine::Director::getInstance().scene();
    // A move still under way would otherwise pull against the new one.
    scene->stopActions();
    scene->run(engine::actions::moveTo(std::max(m_keyboardLift, 0.0f) / kLiftPerSecond, {0, y}));
}

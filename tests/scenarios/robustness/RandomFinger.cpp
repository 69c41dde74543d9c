/*
 * Turns random draws into touches, keys and typed text for the running game, and looks at the
 * window tree to decide where they go. Targets come from the frontmost dialog or screen, since
 * that is what a person could touch. The same view of the front window tells whether a wrong touch
 * would quit, which the caller has to ask before it lets the finger act.
 */
#include "RandomFinger.h"

#include "android/Bridge.h"
#include "base/Format.h"
#include "game/modules/loading/PanelLoading.h"
#include "game/modules/msg_box/MsgBoxAccountFreeze.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxError.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Button.h"

namespace {

using lottaroo::TouchPhase;

constexpr double kTouchSeconds = 0.05;
constexpr double kFadeSeconds = 0.4;

const std::string kTypedTexts[] = {
    "", "Ann", "ann@example.com", "%s%n <b>&", "\xf0\x9f\x8e\xb2 \xe4\xb8\xad", "99999999999", std::string(3000, 'W'),
};

/// The root and all below it that is not hidden. Unlike `screen::windowsInSight`, it is cheap enough for every event.
std::vector<IWindow*> shownBelow(IWindow* root)
{
    // A null root gives an empty list, so callers need not check whether there is a screen.
    std::vector<IWindow*> windows(root ? 1 : 0, root);
    // The list grows while it is walked, level by level, so it is read by index: an iterator would
    // not survive the growth. Children of a hidden window are never reached, because the window
    // itself is not added.
    for (size_t next = 0; next < windows.size(); ++next)
        std::ranges::copy_if(windows[next]->getChildren(), std::back_inserter(windows), &IWindow::isVisible);
    return windows;
}

/// The topmost dialog, or else the screen.
IWindow* frontWindow()
{
    const UiSystem& ui = UiSystem::getInstance();
    // The last child is the one drawn on top.
    return ui.getModalScreenChildNodeNum() > 0 ? ui.getModalScreen()->getChildren().back() : ui.getCurrentScreen();
}

bool isLoading()
{
    return std::ranges::any_of(shownBelow(UiSystem::getInstance().getCurrentScreen()),
                               [](const IWindow* window) { return dynamic_cast<const PanelLoading*>(window); });
}

}  // namespace

std::string RandomFinger::tap()
{
    TestHost& host = m_scenario.host();
    // An open input dialog takes the place of any touch; a random text is submitted to it.
    if (host.inputDialog) {
        host.submitInput(m_random.pick(kTypedTexts));
        return "fill in the input dialog";
    }
    const auto [name, point] = pickTarget();
    host.touchDown(point.x, point.y);
    // One tap in twenty is held for a frame. In the others, down and up reach the game with no
    // frame between them.
    if (m_random.chance(0.05))
        host.frame(kTouchSeconds);
    host.touchUp(point.x, point.y);
    return "tap " + name;
}

std::string RandomFinger::drag()
{
    const auto [name, from] = pickTarget();
    const Point to = pickPoint();
    TestHost& host = m_scenario.host();
    host.touchDown(from.x, from.y);
    // The move is made in two steps with a frame between, so the game sees the finger under way.
    // From (100, 200) to (300, 600) it passes (200, 400).
    host.touchMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    host.frame(kTouchSeconds);
    host.touchMove(to.x, to.y);
    host.touchUp(to.x, to.y);
    return "drag " + name;
}

std::string RandomFinger::fumble()
{
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
    const auto [name, point] = pickTarget();
    const TouchPhase phase = m_random.pick(kPhases);
    // Phases are drawn without regard to what the finger did before, so a touch may end that never
    // began, or begin twice.
    const int32_t finger = m_random.between(0, 1);
    lottaroo::touch(phase, finger, point.x, point.y);
    return strformat("touch phase %d of finger %d on %s", phase, finger, name);
}

// The back key has a chance of six in ten, but on the loading screen that share falls through to
// the other keys.
std::string RandomFinger::pressKey()
{
    // On the loading screen the back key quits without asking.
    if (m_random.chance(0.6) && !isLoading()) {
        lottaroo::pressKey(lottaroo::Key::Back);
        return "back key";
    }
    lottaroo::pressKey(lottaroo::Key::Menu);
    lottaroo::insertText(m_random.pick(kTypedTexts));
    lottaroo::deleteBackward();
    return "other keys";
}

bool RandomFinger::facesTheExit() const
{
    if (m_scenario.host().hasQuit)
        return false;  // The boxes are gone with the game.
    IWindow* front = frontWindow();
    if (front == &MsgBoxError::getInstance() || front == &MsgBoxAccountFreeze::getInstance())
        return true;
    // The common box serves many questions, so only the texts shown on it tell whether this one
    // leads out of the game.
    return front == &MsgBoxCommon::getInstance() && std::ranges::any_of(shownBelow(front), [](const IWindow* window) {
               const std::string text = screen::textOf(*window);
               return text == "Exit" || text == "Game Updated";
           });
}

std::string RandomFinger::avoidTheExit()
{
    // This box is closed from code, not by a touch, and gets one long frame to fade.
    if (frontWindow() == &MsgBoxAccountFreeze::getInstance()) {
        MsgBoxAccountFreeze::getInstance().close();
        m_scenario.host().frame(kFadeSeconds);
        return "take the box away";
    }
    // The box may still be fading in or out, so it is given time and then looked at again before
    // anything is touched.
    m_scenario.host().frame(kFadeSeconds);
    if (!facesTheExit())
        return "wait for the box";
    // Only the first match is touched, since the touch may change the windows in the list. If
    // neither button is shown, nothing is touched, and the caller still counts the turn, so the
    // run cannot hang here.
    for (const IWindow* window : shownBelow(frontWindow())) {
        if (window->getId() == "m_BtnNo" || window->getId() == "m_BtnOk") {
            const Point point = screen::toDevice(window->getScreenPositionCenter());
            m_scenario.host().touchDown(point.x, point.y);
            m_scenario.host().touchUp(point.x, point.y);
            break;
        }
    }
    return "stay in the game";
}

// Seven times in ten only buttons are candidates. Windows are drawn up to 20 times, with repeats
// possible, until one is reachable. If none is, if the list is empty, or in one call in twenty
// from the start, the target is a random point instead.
RandomFinger::Target RandomFinger::pickTarget()
{
    constexpr int kTries = 20;
    std::vector<IWindow*> windows = shownBelow(frontWindow());
    if (m_random.chance(0.7))
        std::erase_if(windows, [](const IWindow* window) { return !dynamic_cast<const Button*>(window); });
    for (int tries = m_random.chance(0.05) ? 0 : kTries; tries > 0 && !windows.empty(); --tries) {
        if (const IWindow* window = m_random.pick(windows); screen::isReachable(*window))
            return {window->getId(), screen::toDevice(window->getScreenPositionCenter())};
    }
    return {"anywhere", pickPoint()};
}

Point RandomFinger::pickPoint()
{
    // Measured in device pixels, to match the window centres that go through `screen::toDevice`.
    const Size size = UiSystem::getInstance().getDeviceScreenSize();
    return {m_random.uniform(0, size.width), m_random.uniform(0, size.height)};
}

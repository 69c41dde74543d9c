/*
 * Turns what a person does at the screen into touches on the test host. An action that names its
 * window by a path or a text has the scenario run frames until that window can be touched, then
 * converts its centre from design to device coordinates and touches there. The questions look at
 * the windows or the sounds as they are now and run no frames. `press` and `release` share the
 * finger's position, so a release belongs after a press.
 */
#include "support/ScenarioPlayer.h"

#include "base/StringUtil.h"
#include "game/scene/SceneMgr.h"
#include "support/Scenario.h"
#include "ui/UiSystem.h"

namespace {

constexpr double kPatienceSeconds = 10;

/// A caption lets touches through to the button that it is on.
bool isTappable(const IWindow& label)
{
    // When the touch lands on the button, the walk up from it does not meet the caption, which is
    // its child. So the parent is tried as well.
    return screen::isReachable(label) || (label.getParent() && screen::isReachable(*label.getParent()));
}

}  // namespace

void ScenarioPlayer::tap(std::string_view path, Caller caller)
{
    tap(waitToReach(path, caller));
}

void ScenarioPlayer::tap(const IWindow& window)
{
    const Point point = screen::toDevice(window.getScreenPositionCenter());
    m_scenario.host().tap(point.x, point.y);
}

void ScenarioPlayer::tapText(std::string_view text, Caller caller)
{
    // Looked up afresh at every check, since frames may add, move or remove windows. `waitFor`
    // comes back only once the condition held, so the pointer is set by the time it is used.
    const IWindow* target = nullptr;
    const auto found = [&] {
        const std::vector<IWindow*> inSight = screen::windowsInSight();
        const auto match = std::ranges::find_if(
            inSight, [&](const IWindow* window) { return screen::textOf(*window) == text && isTappable(*window); });
        target = match != inSight.end() ? *match : nullptr;
        return target != nullptr;
    };
    m_scenario.waitFor(strformat("a chance to tap \"%s\"", text), found, kPatienceSeconds, caller);
    tap(*target);
}

void ScenarioPlayer::press(std::string_view path, Caller caller)
{
    // The point is kept because the window may move or go while the finger is down; `release`
    // lifts at this same point without looking for the window again.
    m_finger = screen::toDevice(waitToReach(path, caller).getScreenPositionCenter());
    m_scenario.host().touchDown(m_finger.x, m_finger.y);
    m_scenario.host().frame();
}

void ScenarioPlayer::release()
{
    m_scenario.host().touchUp(m_finger.x, m_finger.y);
    m_scenario.host().frame();
}

void ScenarioPlayer::drag(std::string_view path, Point by, double seconds, Caller caller)
{
    // The offset is added while still in design pixels, and both ends are converted afterwards, so
    // the distance is scaled along with the start.
    const Point start = waitToReach(path, caller).getScreenPositionCenter();
    const Point from = screen::toDevice(start);
    const Point to = screen::toDevice(start + by);
    m_scenario.host().drag(from.x, from.y, to.x, to.y, seconds);
}

void ScenarioPlayer::enterText(std::string_view path, const std::string& text, Caller caller)
{
    tap(path, caller);
    TestHost& host = m_scenario.host();
    // The dialog belongs to the host and is no window of the game, so the wait is for the host's
    // `inputDialog`, not for a path. The frame after the submission gives the game a turn with the
    // text.
    m_scenario.waitFor("the input dialog", [&] { return host.inputDialog.has_value(); }, kPatienceSeconds, caller);
    host.submitInput(text);
    host.frame();
}

void ScenarioPlayer::pressBack()
{
    m_scenario.host().pressBack();
}

void ScenarioPlayer::waitToSee(std::string_view text, double seconds, Caller caller)
{
    m_scenario.waitFor(strformat("the text \"%s\"", text), [&] { return sees(text); }, seconds, caller);
}

IWindow& ScenarioPlayer::waitForWindow(std::string_view path, double seconds, Caller caller)
{
    m_scenario.waitFor(std::string(path), [&] { return seesWindow(path); }, seconds, caller);
    // The condition has just held, so there is a first element. With several matches it is the one
    // in the topmost dialog.
    return *screen::find(path).front();
}

void ScenarioPlayer::waitForScene(SCENE_IDS id, double seconds, Caller caller)
{
    m_scenario.waitFor(strformat("scene %d", id), [&] { return scene() == id; }, seconds, caller);
}

void ScenarioPlayer::waitForNoDialog(double seconds, Caller caller)
{
    m_scenario.waitFor("the dialogs to close", [&] { return !seesDialog(); }, seconds, caller);
}

bool ScenarioPlayer::sees(std::string_view text) const
{
    return std::ranges::any_of(texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool ScenarioPlayer::seesDialog() const
{
    return UiSystem::getInstance().getModalScreenChildNodeNum() > 0;
}

std::string ScenarioPlayer::reads(std::string_view path, Caller caller) const
{
    const std::vector<IWindow*> found = screen::find(path);
    if (found.empty())
        abandonTest(strformat("%s is not in sight. %s", path, screen::describe()), caller);
    return screen::textOf(*found.front());
}

std::vector<std::string> ScenarioPlayer::texts(std::string_view path) const
{
    std::vector<std::string> found;
    // An empty path must not go to `find`, which matches ids. Windows that are no labels read as
    // empty, so they drop out together with blank labels.
    for (const IWindow* window : path.empty() ? screen::windowsInSight() : screen::find(path)) {
        if (std::string text = screen::textOf(*window); !text.empty())
            found.push_back(std::move(text));
    }
    return found;
}

SCENE_IDS ScenarioPlayer::scene() const
{
    return SceneMgr::getInstance().getCurrSceneId();
}

// The content builder names each sound's file after its type.
int ScenarioPlayer::timesHeard(std::string_view soundType) const
{
    // Both names are lowered and the voice's loses its extension, so "SFX_GO" counts a voice
    // called "sfx_go.ogg".
    const std::string name = StringUtil::tolower(soundType);
    return static_cast<int>(std::ranges::count_if(m_scenario.host().audio().voices(), [&](const auto& voice) {
        return StringUtil::tolower(StringUtil::getFileNameWithoutExt(voice.name)) == name;
    }));
}

const IWindow& ScenarioPlayer::waitToReach(std::string_view path, Caller caller)
{
    const IWindow* target = nullptr;
    const auto found = [&] {
        const std::vector<IWindow*> named = screen::find(path);
        // The first match need not do: a path can name several windows, and one that a dialog
        // covers is in sight but out of reach.
        const auto match =
            std::ranges::find_if(named, [](const IWindow* window) { return screen::isReachable(*window); });
        target = match != named.end() ? *match : nullptr;
        return target != nullptr;
    };
    m_scenario.waitFor(strformat("a chance to touch %s", path), found, kPatienceSeconds, caller);
    return *target;
}

/*
 * Walks the trees of windows to tell a test what is in sight, what a path names and what a touch
 * would hit. `windowsInSight` is the base: `find` filters its list, and `describe` prints from it.
 * The lists are built anew at each call and hold plain pointers, so use them before further frames
 * change the windows. Their order matters, as callers often take the first match.
 */
#include "support/Screen.h"

#include "base/StringUtil.h"
#include "game/scene/SceneMgr.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Button.h"

namespace screen {
namespace {

// The borders count as inside: with the area starting at 0, a window at x = -50 that is 50 wide
// ends at 0 and still overlaps.
bool overlaps(const IWindow& window, const Rect& area)
{
    const Point corner = window.getScreenPosition() - area.origin();
    return corner.x <= area.size().width && corner.y <= area.size().height && corner.x + window.getSize().width >= 0 &&
           corner.y + window.getSize().height >= 0;
}

// The area is a copy, so a clip narrows it for this window and those below, not for its siblings.
// A hidden or fully transparent window ends its whole branch.
void collect(IWindow& window, Rect area, std::vector<IWindow*>& windows)
{
    if (!window.isVisible() || window.getAlpha() <= 0)
        return;
    if (const IWindow::CLIP_INFO_tag clip = window.getScreenClipInfo(); clip.clip) {
        UiSystem::intersectClipRect(area, clip.rect);
        if (area.size().width <= 0 || area.size().height <= 0)
            return;
    }
    if (overlaps(window, area))
        windows.push_back(&window);
    // Children are visited even when the window itself lies outside the area, since they may reach
    // beyond its bounds.
    for (IWindow* child : window.getChildren())
        collect(*child, area, windows);
}

/// Whether the ids stand, in their order, on the way down to the window.
bool liesOnPath(const IWindow& window, std::vector<std::string> ids)
{
    // Matches from the last id upwards and skips windows that are not named. For "a/c" and a
    // window c in b in a: c is taken, b is passed over, a is taken, and no id is left.
    for (const IWindow* step = &window; step && !ids.empty(); step = step->getParent()) {
        if (step->getId() == ids.back())
            ids.pop_back();
    }
    return ids.empty();
}

}  // namespace

std::vector<IWindow*> windowsInSight()
{
    const UiSystem& ui = UiSystem::getInstance();
    std::vector<IWindow*> roots;
    // Taken in reverse, since the last child is the topmost dialog.
    if (const ModalScreen* dialogs = ui.getModalScreen())
        roots.assign(dialogs->getChildren().rbegin(), dialogs->getChildren().rend());
    roots.insert(roots.end(), {ui.getCurrentScreen(), ui.getParticleScreen()});

    // A screen of another shape than the layouts' shows more above and below them, or less.
    const float margin = ui.getDeviceOffsetY() * ui.getDesignHeightScale();
    const Size design = ui.getDesignScreenSize();
    // With a design height of 720 and a margin of 90, the area runs from -90 to 810.
    const Rect screen = makeRect({0, -margin}, {design.width, design.height + 2 * margin});
    std::vector<IWindow*> windows;
    for (IWindow* root : roots) {
        if (root)
            collect(*root, screen, windows);
    }
    return windows;
}

std::vector<IWindow*> find(std::string_view path)
{
    const std::vector<std::string> ids = StringUtil::splitString(path, "/");
    std::vector<IWindow*> windows = windowsInSight();
    // The window's own id is compared first, because `liesOnPath` alone would also accept anything
    // below the window that the path names.
    std::erase_if(windows,
                  [&](const IWindow* window) { return window->getId() != ids.back() || !liesOnPath(*window, ids); });
    return windows;
}

std::string textOf(const IWindow& window)
{
    const auto* label = dynamic_cast<const Label*>(&window);
    return label ? label->getText() : std::string();
}

bool isReachable(const IWindow& window)
{
    const IWindow* touched = UiSystem::getInstance().findWindowUnderPoint(window.getScreenPositionCenter());
    while (touched && touched != &window)
        touched = touched->getParent();
    return touched != nullptr;
}

Point toDevice(Point design)
{
    const UiSystem& ui = UiSystem::getInstance();
    const Point device = ui.convertDevicePos(design);
    return {device.x, ui.getDeviceScreenSize().height - device.y};
}

std::string describe()
{
    std::string description = strformat("In sight, in scene %d:", SceneMgr::getInstance().getCurrSceneId());
    for (const IWindow* window : windowsInSight()) {
        // Buttons are listed even without a text, so that the message shows their ids.
        if (const std::string text = textOf(*window); !text.empty() || dynamic_cast<const Button*>(window))
            description += strformat("\n  %s \"%s\"", window->getId(), text);
    }
    return description;
}

}  // namespace screen

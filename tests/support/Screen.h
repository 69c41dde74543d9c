#pragma once

#include "ui/IWindow.h"

#include <string>
#include <string_view>
#include <vector>

/// What is on the screen now. A window is in sight when it and its ancestors are shown, and it is neither off the
/// screen nor clipped away; what a dialog covers still counts.
namespace screen {

/// The dialogs' windows first, the topmost dialog leading, then the scene's; within each, in the order of the tree.
std::vector<IWindow*> windowsInSight();

/// Those of them that `path` names. A path is ids joined by "/", each anywhere below the one before.
std::vector<IWindow*> find(std::string_view path);

/// The window's text; empty for one that is no label.
std::string textOf(const IWindow& window);

/// Whether a touch on the window's centre reaches it or one of its children.
bool isReachable(const IWindow& window);

/// A point of the design in the host's pixels, counted from the top.
Point toDevice(Point design);

/// The scene, and the texts and buttons in sight: for a failure's message.
std::string describe();

}  // namespace screen

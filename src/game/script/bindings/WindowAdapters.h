#pragma once

#include "game/script/ScriptObjects.h"
#include "game/script/bindings/Runtime.h"
#include "ui/CoordinateUtil.h"
#include "ui/Panel.h"
#include "ui/UiSystem.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/ToggleButton.h"

/// The windows, where scripts know them otherwise than the game does.
namespace script {

using ScaleMode = Picture::SCALE_MODE;

inline constexpr int SCALE_MODE_NO_SCALE = static_cast<int>(ScaleMode::NO_SCALE);
inline constexpr int SCALE_MODE_FIT_X = static_cast<int>(ScaleMode::FIT_X);
inline constexpr int SCALE_MODE_FIT_Y = static_cast<int>(ScaleMode::FIT_Y);
inline constexpr int SCALE_MODE_FIT_XY = static_cast<int>(ScaleMode::FIT_XY);
inline constexpr int SCALE_MODE_STRETCH = static_cast<int>(ScaleMode::STRETCH);
inline constexpr int NUM_SCALE_MODE = SCALE_MODE_STRETCH + 1;

/// Whether a script may take the window from its parent, which may end it. The game's code keeps plain pointers to
/// windows below the one that it runs in, so each window that owns it, up to one that is only lent to its parent, must
/// be of a class that keeps none. Taking a lent window ends nothing.
bool mayTake(const IWindow& window);

bool addChild(IWindow* self, IWindow* child);
bool addChild(IWindow* self, IWindow* child, uint32_t index);
void shiftLayer(IWindow* window, IWindow* newParent);
/// An old window that is not deleted becomes the script's.
bool replaceWindow(IWindow* old, IWindow* replacement, bool deleteOld, bool copyPosition, bool copySize);

inline bool attachFromFile(const UiParser* self, Text path, IWindow* window)
{
    return isContentPath(path) && self->attachFromFile(path, window);
}

inline bool bringToTop(IWindow* window)
{
    return window && window->bringToTop();
}

}  // namespace script

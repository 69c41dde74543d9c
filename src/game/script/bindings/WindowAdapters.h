#pragma once

#include "game/script/ScriptObjects.h"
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

/// An old window that is not deleted becomes the script's.
inline bool replaceWindow(IWindow* old, IWindow* replacement, bool deleteOld, bool copyPosition, bool copySize)
{
    IWindow* parent = old ? old->getParent() : nullptr;
    if (!parent || !replacement || old == replacement)
        return false;
    if (!deleteOld) {
        // Lent to its parent, it only leaves.
        const auto index = static_cast<size_t>(parent->getChildIndex(old));
        ScriptObjects::current().adopt(parent->detachChild(old));
        parent->addChild(old, index);
    }
    return CoordinateUtil::replaceWindow(old, replacement, copyPosition, copySize);
}

inline bool bringToTop(IWindow* window)
{
    return window && window->bringToTop();
}

}  // namespace script

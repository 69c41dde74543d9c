/*
 * Lets scripts move and replace windows without ending one that game code may still point to. The
 * functions that move or replace a window ask mayTake first, which walks up the chain of owning
 * parents and checks each one's class. A refused request changes nothing, and those that return a
 * result give false.
 */
#include "game/script/bindings/WindowAdapters.h"

#include "game/custom_controls/ClipPanel.h"
#include "game/modules/mini_game/PanelMiniGame.h"
#include "game/modules/mini_game/SceneMiniGame.h"
#include "ui/widgets/Button.h"

#include <typeinfo>

namespace script {
namespace {

/// The classes that keep no pointer to a window below them.
bool keepsNoChild(const IWindow& window)
{
    // This compares the exact dynamic type, so a class derived from Panel does not count as Panel.
    // A subclass may hold child pointers, and a class belongs in the list only if it holds none.
    const std::type_info& type = typeid(window);
    for (const std::type_info* plain :
         {&typeid(Panel), &typeid(Label), &typeid(Picture), &typeid(Button), &typeid(TabButton), &typeid(ToggleButton),
          &typeid(EditBox), &typeid(ProgressBarH), &typeid(ClipPanel), &typeid(PanelMiniGame),
          &typeid(SceneMiniGame)}) {
        if (type == *plain)
            return true;
    }
    return false;
}

/// Moves the child unless that could end a window that the game holds.
bool move(IWindow* child, IWindow* parent, size_t index)
{
    return child && parent && mayTake(*child) && parent->addChild(child, index);
}

}  // namespace

bool mayTake(const IWindow& window)
{
    // Only the owners are checked, not the window itself. A label owned by a Panel that a custom
    // window owns is refused at the second step; if that Panel is merely lent, the walk ends there
    // with true.
    for (const IWindow* owned = &window; owned->isOwnedByParent(); owned = owned->getParent()) {
        if (!keepsNoChild(*owned->getParent()))
            return false;
    }
    return true;
}

bool addChild(IWindow* self, IWindow* child)
{
    return move(child, self, IWindow::kOnTop);
}

bool addChild(IWindow* self, IWindow* child, uint32_t index)
{
    return move(child, self, index);
}

void shiftLayer(IWindow* window, IWindow* newParent)
{
    if (window && mayTake(*window))
        CoordinateUtil::shiftLayer(window, newParent);
}

bool replaceWindow(IWindow* old, IWindow* replacement, bool deleteOld, bool copyPosition, bool copySize)
{
    IWindow* parent = old ? old->getParent() : nullptr;
    // Both windows leave their places, so both need mayTake.
    if (!parent || !replacement || old == replacement || !mayTake(*old) || !mayTake(*replacement))
        return false;
    if (!deleteOld) {
        // Lent to its parent, it only leaves.
        const auto index = static_cast<size_t>(parent->getChildIndex(old));
        // The index has to be read before this, while `old` is still a child. Adding it back by
        // plain pointer at the same index gives the replacement the right place to take over.
        ScriptObjects::current().adopt(parent->detachChild(old));
        parent->addChild(old, index);
    }
    return CoordinateUtil::replaceWindow(old, replacement, copyPosition, copySize);
}

}  // namespace script

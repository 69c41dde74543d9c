#pragma once

#include "ui/Panel.h"

#include <set>
#include <string>

/// A panel that gives the common click sound to every plain button, tab button and check button of its layout.
/// Classes derived from those three bring their own sounds.
class SoundPanel : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Leaves out what is below the window with this id. Call it before the layout is attached.
    void addExcludeSubWndId(const std::string& id) { m_excludedIds.insert(id); }
    void removeExcludeSubWndId(const std::string& id) { m_excludedIds.erase(id); }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SoundPanel>(); }
    /// Gives the sound to the buttons of a subtree.
    void iterateWindow(IWindow& window) const;

private:
    static void registerSoundEvent(IWindow& window);

    std::set<std::string> m_excludedIds;
};

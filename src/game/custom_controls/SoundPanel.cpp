/*
 * Walks the window tree once, when the layout is attached, and registers the click sound by each
 * window's type; windows added later are not visited.
 */
#include "game/custom_controls/SoundPanel.h"

#include "game/sound/SoundMgr.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/ToggleButton.h"

#include <typeinfo>

bool SoundPanel::postAttachedFromXml()
{
    iterateWindow(*this);
    return true;
}

void SoundPanel::iterateWindow(IWindow& window) const
{
    // An excluded window still gets its own sound; only its children are skipped.
    if (!m_excludedIds.contains(window.getId())) {
        for (IWindow* child : window.getChildren())
            iterateWindow(*child);
    }
    registerSoundEvent(window);
}

void SoundPanel::registerSoundEvent(IWindow& window)
{
    const std::type_info& type = typeid(window);
    if (type == typeid(Button) || type == typeid(TabButton))
        SoundMgr::getInstance().registerUiSfxEvent(ButtonEvent::BUTTON_CLICKED, &window, "SFX_COMMON_CLICK");
    else if (type == typeid(ToggleButton))
        SoundMgr::getInstance().registerUiSfxEvent(ButtonEvent::BUTTON_CHECKED, &window, "SFX_COMMON_CLICK");
}

/*
 * Loads a theme's background layout and passes its pieces on to the machine. initTheme attaches
 * the file to this panel, and dressMachine then swaps the backdrop and the frame into the caller's
 * places.
 */
#include "game/modules/slot/in_game/PanelSlotBg.h"

#include "base/Assert.h"
#include "game/loader/ThemePackages.h"
#include "game/modules/slot/in_game/PanelFrontBg.h"
#include "game/modules/slot/in_game/PanelThemeIntroduction.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "ui/CoordinateUtil.h"
#include "ui/layout/UiParser.h"

void PanelSlotBg::initTheme(int32_t themeId)
{
    if (!assignIfChanged(m_themeId, themeId))
        return;
    // The old pieces go even if the new theme has no resource id, which leaves the panel empty.
    removeAllChildren();
    if (const int32_t resId = HandlerSlotLobby::getInstance().getThemeResId(themeId); resId != 0)
        UiParser::getInstance().attachFromFile(ThemePackages::theme(resId) + "/in_game_bg.xml", this);
}

bool PanelSlotBg::postAttachedFromXml()
{
    CoordinateUtil::centerWindow(this);
    GAME_ASSERT(getBackBgTemplate());
    GAME_ASSERT(getFrontBgTemplate());
    return true;
}

PanelFrontBg* PanelSlotBg::getFrontBgTemplate() const
{
    return findChildAs<PanelFrontBg>("m_PanelFrontBg");
}

PanelThemeIntroduction* PanelSlotBg::getThemeIntroductionPanel() const
{
    return findChildAs<PanelThemeIntroduction>("m_PanelIntroduction");
}

void PanelSlotBg::dressMachine(Panel*& back, Panel*& front, Panel* track) const
{
    Panel* backdrop = getBackBgTemplate();
    // The frame is tried only once the backdrop is in place. If the frame then fails, the new
    // backdrop stays and `front` still names the old panel.
    if (!backdrop || !CoordinateUtil::replaceWindow(back, backdrop, true, true))
        return;
    back = backdrop;
    PanelFrontBg* frame = getFrontBgTemplate();
    if (frame && CoordinateUtil::replaceWindow(front, frame, true, true)) {
        frame->replaceParticleTrack(track);
        front = frame;
    }
}

/*
 * Finds the effect track and the bars between the reels when the layout is attached, and lets the
 * track be swapped later.
 */
#include "game/modules/slot/in_game/PanelFrontBg.h"

#include "base/Format.h"
#include "game/modules/slot/in_game/SlotGrid.h"
#include "ui/CoordinateUtil.h"
#include "ui/widgets/Picture.h"

bool PanelFrontBg::postAttachedFromXml()
{
    m_PanelParticleTrack = requireChild<Panel>("m_PanelParticleTrack");
    // Five reels have four bars between them; index 0 holds m_PicSpliter1.
    for (int32_t number = 1; number < SlotGrid::kReels; ++number)
        m_splitters.push_back(requireChild<Picture>(strformat("m_PicSpliter%d", number)));
    return true;
}

bool PanelFrontBg::replaceParticleTrack(Panel* track)
{
    // If the swap fails, the old track stays in use.
    if (!CoordinateUtil::replaceWindow(m_PanelParticleTrack.get(), track, true, true))
        return false;
    m_PanelParticleTrack = track;
    return true;
}

Picture* PanelFrontBg::getSplitter(int32_t index) const
{
    return index >= 0 && index < std::ssize(m_splitters) ? m_splitters[index] : nullptr;
}

/*
 * Shows, hides and restyles the dimming child.
 */
#include "game/custom_controls/PanelMaskParticle.h"

bool PanelMaskParticle::postAttachedFromXml()
{
    m_PanelMask = requireChild<Panel>("m_PanelMask");
    return true;
}

void PanelMaskParticle::setMaskVisible(bool visible)
{
    if (m_PanelMask)
        m_PanelMask->setVisible(visible);
    // The panel's virtual state is the opposite of the mask's visibility, and is set even when no
    // mask child is attached.
    setWindowState(WINDOW_STATE_VIRTUAL, !visible);
}

void PanelMaskParticle::setMaskStyle(int style)
{
    if (m_PanelMask && (style == 0 || style == 1))
        m_PanelMask->setBgStyle(style == 0 ? "ngs_slots_border_mask4" : "ngs_bingo_border_mask0");
}

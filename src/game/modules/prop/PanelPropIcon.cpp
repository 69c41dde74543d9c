/*
 * Shows a boost's picture and owned count, both looked up by prop id; until an id is set, updates
 * do nothing.
 */
#include "game/modules/prop/PanelPropIcon.h"

#include "game/modules/prop/PropPicture.h"
#include "ui/widgets/Label.h"

bool PanelPropIcon::postAttachedFromXml()
{
    m_PicPropBg = requireChild<Picture>("m_PicPropBg");
    m_LblCounts = requireChild<Label>("m_PanelCountBg/m_LblCounts");
    for (IWindow* child : getChildren())
        child->setWindowState(WINDOW_STATE_VIRTUAL, true);
    return true;
}

void PanelPropIcon::setPropId(int32_t id)
{
    // The picture changes only with the id, but the count is refreshed on each call, as it can
    // change alone.
    if (assignIfChanged(m_propId, id))
        showProp(*m_PicPropBg, id);
    updateProp();
}

void PanelPropIcon::updateProp()
{
    if (m_propId == 0)
        return;
    const int32_t count = HandlerProp::getInstance().getPropCountsById(m_propId);
    setEmptyState(count == 0);
    m_LblCounts->setInt(count);
}

/*
 * Clips to the panel's whole screen area when no clip rectangle is set.
 */
#include "game/custom_controls/ClipPanel.h"

IWindow::CLIP_INFO_tag ClipPanel::getScreenClipInfo() const
{
    if (getClipRect())
        return Panel::getScreenClipInfo();
    const Point corner = getScreenPosition();
    return {true, {corner.x, corner.y, getSize().width, getSize().height}};
}

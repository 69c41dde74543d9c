/*
 * Turns progress into the width of the clip rectangle and moves the highlight so that its right
 * side sits on that edge.
 */
#include "game/custom_controls/ProgressHighLightBar.h"

#include "ui/widgets/Picture.h"

#include <algorithm>
#include <cmath>

bool ProgressHighLightBar::postAttachedFromXml()
{
    m_PicHighLight = requireChild<Picture>("m_PicHighLight");
    // Kept because setProgress() moves the picture, and adding the offset to its current place
    // would pile up.
    m_highLightY = m_PicHighLight->getPosition().y;
    return true;
}

void ProgressHighLightBar::setProgress(float progress)
{
    const float edge = std::abs(progress) * getSize().width;
    setClipRect(Rect{0, 0, edge, getSize().height});
    if (!m_PicHighLight)
        return;
    m_PicHighLight->setPosition(Point{edge - m_PicHighLight->getSize().width, m_highLightY} + m_highLightOffset);
    // With a threshold of 0.05 it shows from 0.05 to 0.95.
    m_PicHighLight->setVisible(progress >= m_threshold && progress <= 1.0 - m_threshold);
}

void ProgressHighLightBar::setProgress(int32_t current, int32_t total)
{
    // Keeps a zero total out of the division.
    const bool empty = current <= 0 || total <= 0;
    setProgress(empty ? 0.0f : static_cast<float>(std::min(current, total)) / static_cast<float>(total));
}

void ProgressHighLightBar::setHighLightXScale(float scale)
{
    if (m_PicHighLight)
        m_PicHighLight->setScale(scale, 1);
}

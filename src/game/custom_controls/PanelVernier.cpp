/*
 * Turns a scroll position into the place and length of a slider on its track. setScrollInfo picks
 * the axis, sliderSpan does the arithmetic for it, and the other axis of the slider is left as it
 * is.
 */
#include "game/custom_controls/PanelVernier.h"

#include "ui/resources/IGraphicsStyle.h"

#include <algorithm>

namespace {

struct Span {
    float start;
    float length;
};

// Scales content units to track units. With view 100, content 400, track 200 and minimum 20 the
// scale is 0.5, so offset 50 gives start 25 and length 50. Offset -60 gives start 0 and length 20;
// offset 340 gives start 170 and length 30.
Span sliderSpan(float offset, float view, float content, float track, float minimum)
{
    // The lower bound of 1 avoids a division by zero for empty content.
    const float scale = track / std::max(content, 1.0f);
    Span span{offset * scale, std::max(view * scale, minimum)};
    if (span.start < 0)
        span = {0, std::max(span.length + span.start, minimum)};
    if (span.start + span.length > track) {
        span.length = std::max(track - span.start, minimum);
        // Moves the start back when the minimum length would otherwise run past the end of the
        // track.
        span.start = track - span.length;
    }
    return span;
}

}  // namespace

bool PanelVernier::postAttachedFromXml()
{
    m_PanelsliderBlock = requireChild<Panel>("m_PanelsliderBlock");
    m_PanelsliderBlock->setPosition(0, 0);
    return true;
}

void PanelVernier::setScrollInfo(float offset, Size view, Size content)
{
    if (!m_PanelsliderBlock)
        return;
    Panel& slider = *m_PanelsliderBlock;
    // The slider never gets shorter than the best size of its background.
    const Size minimum = slider.getBgStyle()->getBestSize();
    if (m_direction == Direction::VERTICAL) {
        const Span span = sliderSpan(offset, view.height, content.height, getSize().height, minimum.height);
        slider.setPosition(slider.getPosition().x, span.start);
        slider.setSize(slider.getSize().width, span.length);
        setVisible(content.height > view.height);
    } else {
        const Span span = sliderSpan(offset, view.width, content.width, getSize().width, minimum.width);
        slider.setPosition(span.start, slider.getPosition().y);
        slider.setSize(span.length, slider.getSize().height);
        setVisible(content.width > view.width);
    }
}

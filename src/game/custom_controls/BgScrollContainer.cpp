/*
 * A list whose background unfolds at the first touch and later moves with the items. The phase
 * runs from FOLDED through SLIDING to OPEN, and only `reset` goes back. Drawing, clipping and the
 * slide share `m_offset`, which grows from -30 to 70.
 */
#include "game/custom_controls/BgScrollContainer.h"

#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/resources/IGraphicsStyle.h"

#include <algorithm>

namespace {

constexpr float kSlideTime = 0.3f;

}  // namespace

BgScrollContainer::BgScrollContainer()
{
    setScrollState(SCROLL_STATE_LIMIT_TO_CONTENT, true);
}

// A slide still under way is cancelled too, so that it no longer moves the offset of the folded
// list.
void BgScrollContainer::reset()
{
    setScrollPosition(0, 0);
    m_slide.cancel();
    m_offset = kStartOffset;
    m_phase = Phase::FOLDED;
}

void BgScrollContainer::setContentSize(Size size)
{
    // The 100 extra leave room below the last item for the unfolded background; `render` takes
    // them off again.
    DynamicallyScrollContainer::setContentSize({size.width, size.height + kExtraHeight});
}

bool BgScrollContainer::isOnMe(Point point) const
{
    if (!isVisible() || checkWindowState(WINDOW_STATE_VIRTUAL))
        return false;
    const float x = point.x - getPosition().x;
    return (x >= 0 && x <= getSize().width) || DynamicallyScrollContainer::isOnMe(point);
}

IWindow::CLIP_INFO_tag BgScrollContainer::getScreenClipInfo() const
{
    CLIP_INFO_tag info = DynamicallyScrollContainer::getScreenClipInfo();
    // Folded, the clip is 30 shorter than the base gives; at the end of the slide it is 70 taller.
    info.rect.height += m_offset;
    info.clip = info.clip && m_phase != Phase::OPEN;
    return info;
}

void BgScrollContainer::render(Point origin, IStyle::STATE state)
{
    const Point topLeft = origin + getPosition() - getScrollPosition();
    if (m_phase == Phase::OPEN) {
        // For items 500 high the content is 600 high, and the background 600 + 30 - 100 = 530, but
        // never less than the container.
        const float height = std::max(getSize().height, getContentSize().height - kStartOffset - kExtraHeight);
        m_bgStyle->render(topLeft, {getContentSize().width, height}, state);
        return;
    }

    UiSystem& ui = UiSystem::getInstance();
    CLIP_INFO_tag clip;
    // The background reaches 30 beyond the list's clip, so the clip is taken off while it is drawn
    // and put back for what follows.
    const bool wasClipped = ui.popClipInfo(&clip);
    // `topLeft` has moved up by the scroll, and the height grows by as much, so the lower edge
    // stays in place.
    m_bgStyle->render(topLeft, {getSize().width, getSize().height + m_offset - kStartOffset + getScrollPosition().y},
                      state);
    if (wasClipped)
        ui.pushClipInfo(clip);
}

bool BgScrollContainer::choosesChild(const IWindow& child, Point origin) const
{
    // The screen and its margins change only with the device, and every window draws afresh then.
    const UiSystem& ui = UiSystem::getInstance();
    const Size screen = ui.getDesignScreenSize();
    // The device offset is converted to design units, as the positions are.
    const float margin = ui.getDeviceOffsetY() * ui.getDesignHeightScale();
    const Point at = origin + child.getPosition();
    return at.x < screen.width && at.x + child.getSize().width > 0 && at.y < screen.height + margin &&
           at.y + child.getSize().height > -margin;
}

bool BgScrollContainer::onPreTouchBegin(Point point)
{
    DynamicallyScrollContainer::onPreTouchBegin(point);
    if (m_phase == Phase::FOLDED) {
        m_phase = Phase::SLIDING;
        const auto slideTo = [this](float offset) { m_offset = offset; };
        m_slide.run(act::lerp(slideTo, kStartOffset, kStartOffset + kExtraHeight, kSlideTime))
            ->registerEvent(ActionEvent::ACTION_STOPPED, this, [this] { m_phase = Phase::OPEN; });
        // Sent once for each unfolding, as the slide sets out and not when it ends.
        dispatchEvent(BgScrollContainerEvent(BgScrollContainerEvent::FIRST_TOUCHED));
    }
    return true;
}

/*
 * Scrolls content by drags and by glides, and works out where it comes to rest. A touch records
 * the finger and scroll positions; once the finger passes the drag threshold, each move sets the
 * scroll from those two starting points. The end of the touch goes through endTouch to
 * adjustScrollPos, which asks getRestingPlace for a target on each axis and glides there with
 * tweenScrollPos. Event handlers run in the middle of this, so code that goes on afterwards checks
 * a weak reference to the container first.
 */
#include "ui/widgets/ScrollContainer.h"

#include "base/Saturating.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/ControlActions.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds up, so that a partly filled last page counts: content of 250 with pages of 100 gives 349
// / 100, cut to 3.
int countPages(float content, float page)
{
    return saturating::cast<int>((page + content - 1) / page);
}

int pageAt(float scroll, float page, int pageCount)
{
    return std::max(std::min(saturating::cast<int>(scroll / page), pageCount), 0);
}

}  // namespace

bool ScrollContainer::postAttachedFromXml()
{
    updateContainer();
    return true;
}

bool ScrollContainer::setWindowState(uint32_t bits, bool on)
{
    const bool changed = IWindow::setWindowState(bits, on);
    // A disabled container hears no release, and would hold on to every touch for good.
    if (changed && m_scrolling && !isEnable() && !checkWindowState(WINDOW_STATE_TOUCH_WHILE_DISABLED))
        endTouch(getFingerTravel());
    return changed;
}

IWindow::CLIP_INFO_tag ScrollContainer::getScreenClipInfo() const
{
    const Point position = getScreenPosition();
    // Position and size change together, so the right and bottom edges stay put: a container at x
    // 100, 200 wide, with an extension of 10 clips from 90 to 300.
    return {true,
            {position.x - m_clipExtension.width, position.y - m_clipExtension.height,
             getSize().width + m_clipExtension.width, getSize().height + m_clipExtension.height}};
}

void ScrollContainer::updateContainer()
{
    // Starting from the container's own size keeps the content from being smaller than it.
    // Children count by their right and bottom edges, so one placed at a negative position adds
    // nothing on that side.
    Size content = getSize();
    for (const IWindow* child : getChildren()) {
        const Rect rect = makeRect(child->getPosition(), child->getSize());
        content = {std::max(content.width, rect.maxX()), std::max(content.height, rect.maxY())};
    }
    setContentSize(content);
}

void ScrollContainer::setPageSize(Size size)
{
    // The page counts and indices divide by this size, so it must not reach 0.
    m_pageSize = {std::max(size.width, 1.0f), std::max(size.height, 1.0f)};
}

int ScrollContainer::getNumPagesX() const
{
    return countPages(m_contentSize.width, m_pageSize.width);
}

int ScrollContainer::getNumPagesY() const
{
    return countPages(m_contentSize.height, m_pageSize.height);
}

int ScrollContainer::getPageIndexX() const
{
    return pageAt(getScrollPosition().x, m_pageSize.width, getNumPagesX());
}

int ScrollContainer::getPageIndexY() const
{
    return pageAt(getScrollPosition().y, m_pageSize.height, getNumPagesY());
}

int ScrollContainer::getNextScrollPageIndex() const
{
    return pageAt(m_scrollTargetX, m_pageSize.width, getNumPagesX());
}

bool ScrollContainer::scrollToPositionX(float x)
{
    if (!checkScrollState(SCROLL_STATE_HORIZONTAL))
        return false;
    tweenScrollPos(&Point::x, std::clamp(x, 0.0f, getMaxScroll().x));
    return true;
}

bool ScrollContainer::scrollToPositionY(float y)
{
    if (!checkScrollState(SCROLL_STATE_VERTICAL))
        return false;
    tweenScrollPos(&Point::y, std::clamp(y, 0.0f, getMaxScroll().y));
    return true;
}

void ScrollContainer::setupTweenAndEase(TweenUtil::TWEEN_TYPE tween, TweenUtil::EASE_TYPE ease)
{
    m_tween = tween;
    m_ease = ease;
}

bool ScrollContainer::choosesChild(const IWindow& child, Point /*origin*/) const
{
    return CoordinateUtil::isInClipRect(&child, this);
}

bool ScrollContainer::onPreTouchBegin(Point /*point*/)
{
    m_touchStart = UiSystem::getInstance().getCurrentMousePos();
    m_scrollAtTouchStart = getScrollPosition();
    m_scrolling = false;
    setScrollState(SCROLL_STATE_TRACKING, true);
    return true;
}

bool ScrollContainer::onPreTouchMove(Point /*point*/)
{
    if (!checkScrollState(SCROLL_STATE_TRACKING))
        return false;

    const WeakRef<IWindow> self = this;
    const Point travel = getFingerTravel();
    // The threshold matters only until the drag starts; after that, moving back towards the start
    // still scrolls. Capturing the mouse keeps the moves coming to this container.
    if (!m_scrolling && std::max(std::abs(travel.x), std::abs(travel.y)) > m_dragThreshold) {
        m_scrolling = true;
        UiSystem::getInstance().captureMouseEvent(this);
        dispatchEvent(ScrollEvent(ScrollEvent::SCROLL_READY_SCROLL));
    }
    // A handler of the event may have destroyed the container, or ended the drag by disabling it,
    // so both are checked again before scrolling.
    if (self && m_scrolling)
        setScrollPosition(m_scrollAtTouchStart - limitToContent(travel));
    return true;
}

bool ScrollContainer::onPreTouchEnd(Point /*point*/)
{
    return endTouch(limitToContent(getFingerTravel()));
}

bool ScrollContainer::onPreTouchCancelled(Point /*point*/)
{
    return endTouch(getFingerTravel());
}

/// Returns whether the touch was a tap, which is the children's business, and not a drag.
bool ScrollContainer::endTouch(Point travel)
{
    // The local copy of m_scrolling gives the return value even when the container is destroyed on
    // the way. The flag itself is cleared after adjustScrollPos, so isScrolling still holds while
    // the closing glide is being set up.
    const WeakRef<IWindow> self = this;
    const bool dragged = m_scrolling;
    if (dragged) {
        UiSystem::getInstance().releaseMouseEvent(this);
        adjustScrollPos(travel);
    }
    if (self) {
        m_scrolling = false;
        setScrollState(SCROLL_STATE_TRACKING, false);
    }
    return !dragged;
}

Point ScrollContainer::getMaxScroll() const
{
    return {std::max(m_contentSize.width - getSize().width, 0.0f),
            std::max(m_contentSize.height - getSize().height, 0.0f)};
}

/// Since the touch began, in the directions that are allowed.
Point ScrollContainer::getFingerTravel() const
{
    // A direction that is not allowed counts as 0, so movement along it neither starts a drag nor
    // shifts the content.
    const Point travel = UiSystem::getInstance().getCurrentMousePos() - m_touchStart;
    return {checkScrollState(SCROLL_STATE_HORIZONTAL) ? travel.x : 0,
            checkScrollState(SCROLL_STATE_VERTICAL) ? travel.y : 0};
}

Point ScrollContainer::limitToContent(Point travel) const
{
    if (!checkScrollState(SCROLL_STATE_LIMIT_TO_CONTENT))
        return travel;
    // The limit applies to the resulting scroll, which is then turned back into a travel. From a
    // scroll of 10, a pull of 50 would give -40; without overscroll that becomes 0, and the travel
    // returned is 10.
    const Point scroll = m_scrollAtTouchStart - travel;
    const Point max = getMaxScroll();
    return m_scrollAtTouchStart - Point{std::min(std::max(scroll.x, -m_overscrollX), max.x + m_overscrollX),
                                        std::clamp(scroll.y, 0.0f, max.y)};
}

void ScrollContainer::adjustScrollPos(Point travel)
{
    // Both targets are settled before either glide begins, so nothing that the horizontal one sets
    // off can change the vertical choice.
    const auto x = getRestingPlace(&Point::x, travel.x);
    const auto y = getRestingPlace(&Point::y, travel.y);
    const WeakRef<IWindow> self = this;
    if (x)
        scrollToPositionX(*x);
    if (y && self)
        scrollToPositionY(*y);
}

/// Where the content goes when the finger lets go; nothing when it stays.
std::optional<float> ScrollContainer::getRestingPlace(Axis axis, float travel) const
{
    const float scroll = getScrollPosition().*axis;
    const float inside = std::clamp(scroll, 0.0f, getMaxScroll().*axis);
    // Content beyond its ends springs back first, whether or not paging is on.
    if (inside != scroll)
        return inside;
    if (!checkScrollState(SCROLL_STATE_PAGING) || std::abs(travel) < 1)
        return std::nullopt;

    // A negative travel moves on to the next page, a positive one goes back to the start of the
    // page now in view. With pages of 100, dragging from 100 to 130 rests at 200, and dragging
    // from 200 to 170 rests at 100. A target past the end is clamped by the scrollToPosition
    // methods.
    const bool horizontal = axis == &Point::x;
    const int page = (horizontal ? getPageIndexX() : getPageIndexY()) + (travel < 0 ? 1 : 0);
    return static_cast<float>(page) * (horizontal ? m_pageSize.width : m_pageSize.height);
}

void ScrollContainer::tweenScrollPos(Axis axis, float to)
{
    const bool horizontal = axis == &Point::x;
    ActionHandle& glide = horizontal ? m_glideX : m_glideY;
    // An earlier glide on this axis would go on writing the same coordinate; one on the other axis
    // may continue.
    glide.cancel();

    const float from = getScrollPosition().*axis;
    // With the default threshold of 20, going from 100 to 115 jumps, while going from 100 to 120
    // glides. A jump leaves m_scrollTargetX as it was.
    if (std::abs(from - to) < m_dragThreshold) {
        setScrollOn(axis, to);
        return;
    }
    if (horizontal)
        m_scrollTargetX = to;

    auto action = std::make_unique<ActionLerp>(
        this, [this, axis](float value) { setScrollOn(axis, value); }, from, to, m_scrollDuration);
    action->setupTweenAndEase(m_tween, m_ease);
    action->registerEvent(ActionEvent::ACTION_STARTED, this,
                          [this] { dispatchEvent(ScrollEvent(ScrollEvent::SCROLL_ACTION_START)); });
    action->registerEvent(ActionEvent::ACTION_STOPPED, this,
                          [this] { dispatchEvent(ScrollEvent(ScrollEvent::SCROLL_ACTION_STOP)); });
    glide.run(std::move(action));
}

void ScrollContainer::setScrollOn(Axis axis, float value)
{
    // The scroll is read afresh at each step, so two glides can run at once without undoing each
    // other's axis.
    Point scroll = getScrollPosition();
    scroll.*axis = value;
    setScrollPosition(scroll);
}

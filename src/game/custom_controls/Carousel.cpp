/*
 * Turns a scroll container into a row of pages, with measures read from two sample windows. The
 * container's scroll events become PAGE_CHOSEN and then PAGE_REACHED, either around a glide or
 * both at once when a drag ends without one. `bind` has to come first, as the other methods use
 * the container and measures it stores.
 */
#include "game/custom_controls/Carousel.h"

#include <cmath>
#include <utility>

void CarouselBase::bind(ScrollContainer& container, IWindow& prototype, IWindow& marker)
{
    m_container = &container;
    m_itemXml = prototype.getXmlData();
    m_origin = prototype.getPosition();
    // With the prototype at x 100 and 200 wide, and the marker at x 320 and 160 wide, a page is
    // 220 and the neighbour scale 0.8. The lower bounds of 1 keep the divisors above zero.
    m_pageWidth = std::max(marker.getPosition().x - m_origin.x, 1.0f);
    m_neighbourScale = marker.getSize().width / std::max(prototype.getSize().width, 1.0f);
    prototype.removeFromParent();
    marker.removeFromParent();

    container.setScrollState(ScrollContainer::SCROLL_STATE_PAGING | ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT,
                             true);
    container.setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
    container.setPageSize({m_pageWidth, container.getSize().height});
    container.registerEvent(ScrollEvent::SCROLL_READY_SCROLL, this, [this] { m_dragged = true; });
    container.registerEvent(ScrollEvent::SCROLL_ACTION_START, this, &CarouselBase::onGlideStarted);
    container.registerEvent(ScrollEvent::SCROLL_ACTION_STOP, this,
                            [this] { dispatchEvent(CarouselEvent(CarouselEvent::PAGE_REACHED, getPage())); });
    container.registerEvent(TouchEvent::TOUCH_EVENT_POST_END, this, &CarouselBase::onTouchEnded);
}

void CarouselBase::setPageCount(int count)
{
    const Size view = m_container->getSize();
    // Five such items need 100 + 6 * 220 = 1420. In a view of 540 the scroll then ends at 880,
    // which is the start of the fifth page.
    m_container->setContentSize({std::max(view.width, getItemPosition(count + 1).x), view.height});
}

Point CarouselBase::getItemPosition(int index) const
{
    return {m_origin.x + static_cast<float>(index) * m_pageWidth, m_origin.y};
}

float CarouselBase::getItemScale(int index) const
{
    const auto scaleAt = [this](int distance) {
        return std::pow(m_neighbourScale, static_cast<float>(std::abs(distance)));
    };
    const int distance = index - getPage();
    // Halfway from page 0 to page 1, with a neighbour scale of 0.8, item 0 has shrunk to 0.9 and
    // item 1 has grown to 0.9.
    const float towardsNext = std::fmod(m_container->getScrollPosition().x, m_pageWidth) / m_pageWidth;
    return std::min(std::lerp(scaleAt(distance), scaleAt(distance - 1), towardsNext), 1.0f);
}

void CarouselBase::onGlideStarted()
{
    // Cleared so that `onTouchEnded` does not announce the same page again.
    m_dragged = false;
    dispatchEvent(CarouselEvent(CarouselEvent::PAGE_CHOSEN, m_container->getNextScrollPageIndex()));
}

/// A drag that ends very near a page jumps there, and the container tells of no glide.
void CarouselBase::onTouchEnded()
{
    if (!std::exchange(m_dragged, false))
        return;
    dispatchEvent(CarouselEvent(CarouselEvent::PAGE_CHOSEN, getPage()));
    dispatchEvent(CarouselEvent(CarouselEvent::PAGE_REACHED, getPage()));
}

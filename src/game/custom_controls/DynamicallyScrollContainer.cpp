/*
 * Keeps a list of its items beside the container's children and places them one after another from
 * the base position. Adding, removing and repositioning items go through `updateItemsPos`, and
 * scrolling or a content update passes the new state to the vernier. Pages are counted from the
 * content size, with the last page reported as soon as the scroll reaches its end.
 */
#include "game/custom_controls/DynamicallyScrollContainer.h"

#include "game/custom_controls/PanelVernier.h"

#include <algorithm>

namespace {

/// The scroll position along one axis that centres an item without showing what is beyond the list's ends.
float centredScroll(float itemCentre, float listEnd, float view)
{
    // In a view of 400 over a list of 1000, an item centred at 250 gives 50, and one centred at
    // 950 gives 600 instead of 750. A list shorter than the view gives 0.
    return std::clamp(itemCentre - view / 2, 0.0f, std::max(listEnd - view, 0.0f));
}

}  // namespace

DynamicallyScrollContainer::DynamicallyScrollContainer()
{
    registerEvent(ScrollEvent::SCROLL_CHANGE, this, &DynamicallyScrollContainer::updateVernier);
}

// Items already in the list keep their places until the next layout.
void DynamicallyScrollContainer::setBasePosition(Point position, SHOWING_TYPE type)
{
    m_basePosition = position;
    m_showingType = type;
    setScrollState(SCROLL_STATE_HORIZONTAL, isHorizontal());
    setScrollState(SCROLL_STATE_VERTICAL, !isHorizontal());
}

void DynamicallyScrollContainer::setVernier(PanelVernier* vernier)
{
    m_vernier = vernier;
}

bool DynamicallyScrollContainer::addChildToContainer(IWindow* item, size_t index)
{
    if (!addChild(item, index))
        return false;
    insertItem(item, index);
    return true;
}

void DynamicallyScrollContainer::insertItem(IWindow* item, size_t index)
{
    // The index counts items alone here, and the cap keeps it within the list, so `kOnTop`
    // appends.
    m_items.insert(m_items.begin() + static_cast<ptrdiff_t>(std::min(index, m_items.size())), item);
    updateItemsPos();
    updateContainer();
}

void DynamicallyScrollContainer::onChildRemoved(IWindow* child)
{
    ScrollContainer::onChildRemoved(child);
    // A child that was never an item leaves the layout untouched.
    if (std::erase(m_items, child) > 0)
        updateItemsPos();
}

bool DynamicallyScrollContainer::removeAllChildren()
{
    // The list is emptied first: `onChildRemoved` then finds nothing to erase, so the loop runs
    // over a stable copy and no layout is done for each item.
    const std::vector<IWindow*> items = std::exchange(m_items, {});
    for (IWindow* item : items)
        removeChild(item);
    updateContainer();
    return !items.empty();
}

void DynamicallyScrollContainer::repositionAllChildren()
{
    // The rows are put back as if added anew: in their order, above every other child.
    for (IWindow* item : m_items)
        item->bringToTop();
    updateItemsPos();
    updateContainer();
}

void DynamicallyScrollContainer::updateItemsPos()
{
    Point pen = m_basePosition;
    for (IWindow* item : m_items) {
        // With a base of 10, items 100 wide and a gap of 5, the items go to 10, 115 and 220.
        item->setPosition(pen);
        if (isHorizontal())
            pen.x += item->getSize().width + m_gap.width;
        else
            pen.y += item->getSize().height + m_gap.height;
    }
}

void DynamicallyScrollContainer::showSelectedChild(int index)
{
    if (m_items.empty())
        return;
    // An index out of range picks the first or the last item.
    const IWindow& item = *m_items[std::clamp(index, 0, static_cast<int>(m_items.size()) - 1)];
    const IWindow& last = *m_items.back();
    const Point centre = item.getPosition() + halfOf(item.getSize());
    if (isHorizontal())
        setScrollPosition(centredScroll(centre.x, last.getPosition().x + last.getSize().width, getSize().width), 0);
    else
        setScrollPosition(0, centredScroll(centre.y, last.getPosition().y + last.getSize().height, getSize().height));
}

void DynamicallyScrollContainer::updateContainer()
{
    // The base goes first, as the vernier is given the content size.
    ScrollContainer::updateContainer();
    updateVernier();
}

void DynamicallyScrollContainer::updateVernier()
{
    if (!m_vernier)
        return;
    const Point scroll = getScrollPosition();
    m_vernier->setDirection(isHorizontal() ? PanelVernier::Direction::HORIZONTAL : PanelVernier::Direction::VERTICAL);
    m_vernier->setScrollInfo(isHorizontal() ? scroll.x : scroll.y, getSize(), getContentSize());
}

int DynamicallyScrollContainer::getNumPagesX() const
{
    const float page = getPageSize().width;
    // Rounds up: 1000 of content after the base position make 4 pages of 300, and 900 make 3.
    return static_cast<int>((getContentSize().width - m_basePosition.x + page - 1) / page);
}

int DynamicallyScrollContainer::getPageIndexX() const
{
    // `pageAt` gives -1 when there are no pages.
    return std::max(pageAt(getScrollPosition().x), 0);
}

int DynamicallyScrollContainer::getNextScrollPageIndex() const
{
    return pageAt(getScrollTargetX());
}

int DynamicallyScrollContainer::pageAt(float scrollX) const
{
    const int count = getNumPagesX();
    const int index = std::max(static_cast<int>(scrollX / getPageSize().width), 0);
    // The scroll may end before the last page starts. With pages of 300, a view of 400 and content
    // of 1000 it stops at 600, which would count as page 2, yet the last page, 3, is in view.
    const bool atEnd = index > count || scrollX >= getContentSize().width - getSize().width;
    return atEnd ? count - 1 : index;
}

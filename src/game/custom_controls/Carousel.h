#pragma once

#include "ui/widgets/ScrollContainer.h"

#include <algorithm>
#include <span>

/// Raised by a carousel on itself.
struct CarouselEvent : IEvent {
    CarouselEvent(std::string_view id, int index) : IEvent(id), page(index) {}

    EVENT_ID(PAGE_CHOSEN);   ///< The row has set out for the page.
    EVENT_ID(PAGE_REACHED);  ///< It has come to rest there.

    int page;
};

/// The part of `Carousel` that does not depend on the class of the items.
class CarouselBase : public IEventDispatcher {
public:
    /// Takes over `container`. Its child `prototype` is the first item as laid out; `marker` stands where the second
    /// one does, and is as wide as that is drawn. Both are destroyed. The last page is centred like the first when the
    /// container is as wide as the prototype's x plus two pages.
    void bind(ScrollContainer& container, IWindow& prototype, IWindow& marker);

    [[nodiscard]] ScrollContainer& getContainer() const { return *m_container; }
    [[nodiscard]] int getPage() const { return m_container->getPageIndexX(); }
    void scrollToPage(int page) { m_container->scrollToPageX(page); }
    /// The scale of an item that is one page from the middle.
    [[nodiscard]] float getNeighbourScale() const { return m_neighbourScale; }

protected:
    void setPageCount(int count);
    [[nodiscard]] Point getItemPosition(int index) const;
    [[nodiscard]] float getItemScale(int index) const;

    LayoutXml m_itemXml;

private:
    void onGlideStarted();
    void onTouchEnded();

    ScrollContainer* m_container = nullptr;
    Point m_origin;
    float m_pageWidth = 1;
    float m_neighbourScale = 1;
    bool m_dragged = false;  ///< From the start of a drag until its glide.
};

/// A row of items in a scroll container, one a page, that shrink with their distance from the middle. It is no window:
/// keep it beside the container, and call `rescale` on the container's SCROLL_CHANGE.
template <std::derived_from<IWindow> Item>
class Carousel final : public CarouselBase {
public:
    /// Shows the first `count` items and hides the others. Those that are missing are made and given to `onCreated`.
    void setItemCount(int count, const std::function<void(Item&)>& onCreated)
    {
        while (std::ssize(m_items) < count) {
            Item* item = getContainer().addChild(m_itemXml.create<Item>());
            item->setPosition(getItemPosition(static_cast<int>(m_items.size())));
            onCreated(*m_items.emplace_back(item));
        }
        for (int index = 0; Item * item : m_items)
            item->setVisible(index++ < count);
        m_count = count;
        setPageCount(count);
    }

    /// Those that are shown.
    [[nodiscard]] std::span<Item* const> getItems() const { return std::span(m_items).first(m_count); }
    /// Null beyond them.
    [[nodiscard]] Item* getItem(int index) const { return index >= 0 && index < m_count ? m_items[index] : nullptr; }
    [[nodiscard]] Item* getCurrentItem() const { return getItem(getPage()); }
    /// -1 for an item that is not shown.
    [[nodiscard]] int indexOf(const Item* item) const
    {
        const auto index = std::ranges::find(m_items, item) - m_items.begin();
        return index < m_count ? static_cast<int>(index) : -1;
    }

    /// Scales the items from `before` pages before the current one to `after` pages after it, and returns them.
    std::span<Item* const> rescale(int before = 1, int after = 3)
    {
        const int end = std::min(getPage() + after + 1, m_count);
        const int first = std::clamp(getPage() - before, 0, end);
        for (int index = first; index < end; ++index)
            m_items[index]->setScale(getItemScale(index));
        return getItems().subspan(first, end - first);
    }

private:
    std::vector<Item*> m_items;
    int m_count = 0;
};

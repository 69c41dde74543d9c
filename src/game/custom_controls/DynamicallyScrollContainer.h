#pragma once

#include "ui/widgets/ScrollContainer.h"

#include <memory>
#include <vector>

class PanelVernier;

/// A list that lays its items out in one row or one column, and draws only those that are in view. An item leaves
/// the list like any child: by `removeChild`, `detachChild` or its death.
class DynamicallyScrollContainer : public ScrollContainer {
public:
    enum class SHOWING_TYPE { HORIZONTAL = 1, VERTICAL = 2 };

    DynamicallyScrollContainer();

    /// The space between two items.
    void setGapSize(Size gap) { m_gap = gap; }
    /// Where the first item goes, and which way the list runs and scrolls.
    void setBasePosition(Point position, SHOWING_TYPE type);
    /// The indicator that follows the scrolling. It is not owned.
    void setVernier(PanelVernier* vernier);

    /// Adds an owned item and returns it. An index past the end appends.
    template <std::derived_from<IWindow> Window>
    Window* addChildToContainer(std::unique_ptr<Window> item, size_t index = kOnTop)
    {
        Window* added = addChild(std::move(item), index);
        if (added)
            insertItem(added, index);
        return added;
    }
    /// Adds an item as `addChild` does with a plain pointer; false when that refuses it.
    bool addChildToContainer(IWindow* item, size_t index = kOnTop);

    /// Removes the items. Other children stay.
    bool removeAllChildren() override;
    [[nodiscard]] const std::vector<IWindow*>& getItems() const { return m_items; }

    /// Lays the items out again, after their sizes have changed, and puts them above the other children.
    void repositionAllChildren();
    /// Scrolls at once so that the item is as near the middle as the ends of the list allow.
    void showSelectedChild(int index);

    void updateContainer() override;
    [[nodiscard]] int getNumPagesX() const override;
    [[nodiscard]] int getPageIndexX() const override;
    [[nodiscard]] int getNextScrollPageIndex() const override;

protected:
    /// It draws as a scroll container does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DynamicallyScrollContainer>(); }
    void onChildRemoved(IWindow* child) override;

private:
    [[nodiscard]] bool isHorizontal() const { return m_showingType == SHOWING_TYPE::HORIZONTAL; }
    [[nodiscard]] int pageAt(float scrollX) const;
    void insertItem(IWindow* item, size_t index);
    void updateItemsPos();
    void updateVernier();

    Size m_gap;
    Point m_basePosition;
    SHOWING_TYPE m_showingType = SHOWING_TYPE::HORIZONTAL;
    WeakRef<PanelVernier> m_vernier;
    std::vector<IWindow*> m_items;
};

#pragma once

#include "base/IEventDispatcher.h"

#include <vector>

class IWindow;
class TabButton;

struct TabControlEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_SELECT_BEGIN);  ///< The old tab is still the current one.
    EVENT_ID(EVENT_SELECTED_TAB);
};

/// Pairs tab buttons with pages and shows one page at a time. It is no window and owns none: keep it beside them.
class TabControl : public IEventDispatcher {
public:
    /// Hides the page, which may be null. False for a null button and for a pair that is there already.
    bool addTab(TabButton* button, IWindow* page);
    [[nodiscard]] bool hasTab(const TabButton* button, const IWindow* page) const;

    /// Selecting the current tab does nothing unless it is forced.
    void selectTab(TabButton* button, bool force = false);
    /// False when there is no such tab.
    bool selectTabByIndex(int index, bool force = false);

    [[nodiscard]] TabButton* getCurrSelectedTab() const { return m_current; }
    /// -1 before the first selection.
    [[nodiscard]] int getCurrSelectedIndex() const;
    [[nodiscard]] IWindow* getCurrSelectedView() const;

private:
    struct TAB_tag {
        TabButton* button;
        IWindow* page;
    };

    void onTabClicked(IEvent& event);

    std::vector<TAB_tag> m_tabs;
    TabButton* m_current = nullptr;
};

/*
 * Keeps a list of button and page pairs and one current button. A click reaches selectTab()
 * through onTabClicked(), and selection by index ends there too. selectTab() sets every check
 * state and page visibility anew, between its two events.
 */
#include "game/custom_controls/TabControl.h"

#include "ui/widgets/TabButton.h"

#include <algorithm>

bool TabControl::addTab(TabButton* button, IWindow* page)
{
    // The pair is compared, not the button alone, so one button may come with several pages, and
    // selectTab() shows them all.
    if (!button || hasTab(button, page))
        return false;
    m_tabs.push_back({button, page});
    button->setCheckState(false);
    button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &TabControl::onTabClicked);
    if (page)
        page->setVisible(false);
    return true;
}

bool TabControl::hasTab(const TabButton* button, const IWindow* page) const
{
    return std::ranges::any_of(m_tabs, [&](const TAB_tag& tab) { return tab.button == button && tab.page == page; });
}

void TabControl::onTabClicked(IEvent& event)
{
    auto* button = static_cast<TabButton*>(event.getEventDispatcher());
    if (button->isEnable())
        selectTab(button);
}

// With a button that was never added, all tabs end up unchecked, all pages hidden and the index is
// -1.
void TabControl::selectTab(TabButton* button, bool force)
{
    if (button == m_current && !force)
        return;
    dispatchEvent(TabControlEvent(TabControlEvent::EVENT_SELECT_BEGIN));
    m_current = button;
    for (const TAB_tag& tab : m_tabs) {
        tab.button->setCheckState(tab.button == button);
        if (tab.page)
            tab.page->setVisible(tab.button == button);
    }
    dispatchEvent(TabControlEvent(TabControlEvent::EVENT_SELECTED_TAB));
}

bool TabControl::selectTabByIndex(int index, bool force)
{
    if (index < 0 || index >= std::ssize(m_tabs))
        return false;
    selectTab(m_tabs[index].button, force);
    return true;
}

int TabControl::getCurrSelectedIndex() const
{
    // For a button with several pages this is its first pair.
    const auto found = std::ranges::find(m_tabs, m_current, &TAB_tag::button);
    return found == m_tabs.end() ? -1 : static_cast<int>(found - m_tabs.begin());
}

IWindow* TabControl::getCurrSelectedView() const
{
    const int index = getCurrSelectedIndex();
    // Also null when the selected tab has no page.
    return index < 0 ? nullptr : m_tabs[index].page;
}

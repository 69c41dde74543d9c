/*
 * Builds a row of tab buttons and keeps their check states and the bound views in step with one
 * selected index. setPageCount makes the buttons from the stored look and labels, and each carries
 * its index as custom data. A click reads that index back, refreshes the tabs and views through
 * setSelectedView, and then raises TAB_CHANGED.
 */
#include "ui/widgets/TabBar.h"

#include "ui/resources/UiResMgr.h"

#include <algorithm>

void TabBar::setPageCount(int count)
{
    // The loop ends because onChildRemoved takes each removed tab out of m_buttons. A count of 0
    // or less then adds no tabs and never reaches the division.
    while (!m_buttons.empty())
        removeChild(m_buttons.back());
    for (int index = 0; index < count; ++index)
        addTab(index, getSize().width / static_cast<float>(count));
    setTabButtonsStyle();
}

void TabBar::addTab(int index, float width)
{
    auto* tab = createChild<TabButton>();
    tab->setSize(width, getSize().height);
    tab->setPosition(static_cast<float>(index) * width, 0);
    tab->setFontSize(m_fontSize);
    tab->setLabelState(Label::LABEL_STATE_BOLD, m_fontBold);
    tab->setCheckedMask(m_mask.checked);
    tab->setUncheckMask(m_mask.unchecked);
    tab->setCheckTextColorStyle(m_textColor.checked);
    tab->setUnCheckTextColorStyle(m_textColor.unchecked);
    tab->setCustomData(index);
    tab->setCheckState(index == m_selectedIndex);
    // With fewer labels than tabs, the remaining tabs are given no text.
    if (std::cmp_less(index, m_labels.size()))
        tab->setText(m_labels[static_cast<size_t>(index)]);
    tab->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &TabBar::clickedTabButtonHandler);
    m_buttons.push_back(tab);
}

void TabBar::setTabButtonsStyle()
{
    for (TabButton* tab : m_buttons) {
        const bool first = tab == m_buttons.front();
        const bool last = tab == m_buttons.back();
        const StyleNames& endStyles = first ? m_left : m_right;
        // The two flags are equal for an inner tab and for a tab that is alone, and both take the
        // middle styles. Three tabs get left, middle and right.
        const StyleNames& styles = first == last ? m_middle : endStyles;
        tab->setCheckedStyle(styles.checked);
        tab->setUnCheckStyle(styles.unchecked);
    }
}

bool TabBar::setSelectedIndex(int index)
{
    // An index without a tab is accepted here and leaves every tab unchecked; setShowPageFromIndex
    // filters such indices out.
    if (!assignIfChanged(m_selectedIndex, index))
        return false;
    setSelectedView();
    return true;
}

void TabBar::setShowPageFromIndex(int index)
{
    if (index >= 0 && std::cmp_less(index, m_buttons.size()))
        setSelectedIndex(index);
}

void TabBar::setSelectedView()
{
    for (size_t index = 0; index < m_buttons.size(); ++index) {
        const bool selected = std::cmp_equal(index, m_selectedIndex);
        m_buttons[index]->setCheckState(selected);
        // A view may be missing, null or already destroyed; views beyond the last tab are left
        // alone.
        if (index < m_views.size() && m_views[index])
            m_views[index]->setVisible(selected);
    }
}

bool TabBar::setBindingView(const std::vector<IWindow*>& views)
{
    if (std::ranges::equal(m_views, views, {}, &WeakRef<IWindow>::get))
        return false;
    // Visibility does not change here, but at the next setSelectedView.
    m_views.assign(views.begin(), views.end());
    return true;
}

const ColorStyle* TabBar::getCheckTextColorStyle() const
{
    return UiResMgr::getInstance().findColorStyle(m_textColor.checked);
}

const ColorStyle* TabBar::getUnCheckTextColorStyle() const
{
    return UiResMgr::getInstance().findColorStyle(m_textColor.unchecked);
}

const IGraphicsStyle* TabBar::findStyle(std::string_view name)
{
    return UiResMgr::getInstance().findGraphicsStyle(name);
}

void TabBar::onChildRemoved(IWindow* child)
{
    std::erase(m_buttons, child);
}

void TabBar::clickedTabButtonHandler(ButtonEvent& event)
{
    // Bypasses setSelectedIndex, which would stop at an unchanged index, so that clicking the
    // selected tab raises the event too.
    m_selectedIndex = static_cast<const IWindow*>(event.getEventDispatcher())->getCustomData();
    setSelectedView();
    dispatchEvent(TabBarEvent(TabBarEvent::TAB_CHANGED));
}

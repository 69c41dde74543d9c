/*
 * Maps event modes to tab buttons and keeps the row's layout, selection, badges and arrows in
 * step. bind must run first, since it collects the tabs and measures the spacing that closeUp
 * uses. Clicks leave through the callback given to bind, and the owner then calls select to show
 * the result. Visibility of the tabs is the shared state: it decides which modes count as open and
 * where each tab stands.
 */
#include "game/modules/game_events/EventTabRow.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/effects/UiAnimationUtil.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/widgets/ScrollContainer.h"
#include "ui/widgets/TabButton.h"

#include <algorithm>

namespace {

// The last mode doubles as the number of tabs, because the modes run from 1 without gaps. A mode
// added after it would get no tab.
constexpr int kTabCount = static_cast<int>(EventMode::GOLD_WASHING);
constexpr int kTabsInView = 6;

}  // namespace

void EventTabRow::bind(IWindow& container, const std::function<void(EventMode)>& onTabClicked)
{
    m_PanelTab = container.requireChild<ScrollContainer>("m_PanelTab");
    m_PanelTab->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    m_PanelTab->setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
    m_PanelTab->registerEvent(ScrollEvent::SCROLL_ACTION_STOP, this, &EventTabRow::updatePageBtnVisible);
    m_PanelTab->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &EventTabRow::updatePageBtnVisible);

    for (int index = 0; index < kTabCount; ++index) {
        auto* tab = m_tabs.emplace_back(m_PanelTab->requireChild<TabButton>(strformat("m_TabBtn%d", index)));
        // Modes start at 1 as 0 is NONE, so m_TabBtn0 carries FIRST_RECHARGE and m_TabBtn8 carries
        // GOLD_WASHING.
        tab->setCustomData(index + 1);
        tab->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                           [tab, onTabClicked] { onTabClicked(static_cast<EventMode>(tab->getCustomData())); });
    }
    setTabBtnVisible(EventMode::GOLD_WASHING_HELP, false);
    m_TabBtnMore = m_PanelTab->requireChild<TabButton>("m_TabBtnMore");
    m_PicSelected = m_tabs[0]->requireChild("m_PicSelected");
    // Origin and step are taken from the layout's first two tabs, so they must be read before
    // closeUp moves them.
    m_origin = m_tabs[0]->getPosition();
    m_step = m_tabs[1]->getPosition().x - m_origin.x;
    // A page is one tab wide, which makes the page indexes below count tabs.
    m_PanelTab->setPageSize(m_tabs[0]->getSize());

    m_left.picture = container.requireChild("m_PicLeft");
    m_right.picture = container.requireChild("m_PicRight");
}

TabButton* EventTabRow::getTabBtnByMode(EventMode mode) const
{
    // NONE needs no test of its own: 0 - 1 wraps to the largest size_t, fails the bounds check and
    // gives null, as does a mode past the end.
    const auto index = static_cast<size_t>(mode) - 1;
    return index < m_tabs.size() ? m_tabs[index] : nullptr;
}

TabButton* EventTabRow::getShownTab(EventMode mode) const
{
    return getTabBtnByMode(mode == EventMode::GOLD_WASHING_HELP ? EventMode::GOLD_WASHING : mode);
}

bool EventTabRow::isOpenMode(EventMode mode) const
{
    const TabButton* tab = getShownTab(mode);
    return tab && tab->isVisible();
}

EventMode EventTabRow::getFirstOpenMode() const
{
    const auto found = std::ranges::find_if(m_tabs, &IWindow::isVisible);
    return found != m_tabs.end() ? static_cast<EventMode>((*found)->getCustomData()) : EventMode::NONE;
}

void EventTabRow::setTabBtnVisible(EventMode mode, bool visible)
{
    if (TabButton* tab = getTabBtnByMode(mode))
        tab->setVisible(visible);
}

void EventTabRow::closeUp()
{
    Point place = m_origin;
    for (TabButton* tab : m_tabs) {
        // Hidden tabs are placed too but take no room. With the second of three tabs hidden, the
        // third lands one step from the origin.
        tab->setPosition(place);
        if (tab->isVisible())
            place.x += m_step;
    }
    m_TabBtnMore->setPosition(place);
    const Size view = m_PanelTab->getSize();
    // The extra step makes room for the tab at the end, and the content is never narrower than the
    // view.
    m_PanelTab->setContentSize({std::max(place.x + m_step, view.width), view.height});
}

void EventTabRow::select(EventMode mode)
{
    TabButton* selected = getShownTab(mode);
    // For a mode without a tab this unchecks every tab, as none equals null, and the highlight
    // then stays where it was.
    for (TabButton* tab : m_tabs)
        tab->setCheckState(tab == selected);
    if (!selected)
        return;
    if (!CoordinateUtil::isInClipRect(getTabBtnByMode(mode), m_PanelTab))
        m_PanelTab->scrollToPageX(static_cast<int>(mode) - 1);
    m_PicSelected->setVisible(true);
    // A single highlight picture serves all tabs: it starts inside the first and is handed to the
    // selected one.
    selected->addChild(m_PicSelected, 0);
}

void EventTabRow::setCountTip(EventMode mode, int count)
{
    const TabButton* tab = getTabBtnByMode(mode);
    if (!tab)
        return;
    if (auto* tip = tab->findChildAs<PictureCountTip>("m_PicCountTip"))
        tip->setCount(count);
    else
        LogUtil::error("setCountTip Error mode = %d", static_cast<int>(mode));
}

void EventTabRow::setHotTip(EventMode mode)
{
    const TabButton* tab = getTabBtnByMode(mode);
    if (!tab)
        return;
    if (IWindow* mark = tab->findChildById("m_PicHot"))
        mark->setVisible(true);
    else
        LogUtil::error("setHotTip Error mode = %d", static_cast<int>(mode));
}

void EventTabRow::updatePageBtnVisible()
{
    // The last position is the one with six tabs still in view. With 10 pages it is 4: at 0 only
    // the right arrow shows, at 4 only the left, and in between both. With six pages or fewer
    // neither shows.
    const int lastPage = m_PanelTab->getNumPagesX() - kTabsInView;
    const int page = m_PanelTab->getPageIndexX();
    m_left.picture->setVisible(lastPage > 0 && page != 0);
    m_right.picture->setVisible(lastPage > 0 && page != lastPage);
    for (Arrow* arrow : {&m_left, &m_right})
        showArrowShineAct(*arrow, arrow->picture->isVisible());
}

void EventTabRow::stopArrows()
{
    showArrowShineAct(m_left, false);
    showArrowShineAct(m_right, false);
}

void EventTabRow::showArrowShineAct(Arrow& arrow, bool show)
{
    constexpr float kFirstWait = 3;
    constexpr float kFade = 0.5f;
    constexpr float kRest = 5;

    // A pulse may be cut off in mid-fade, so the alpha is restored, and cancelling first keeps two
    // pulses from running on one arrow.
    arrow.pulse.cancel();
    arrow.picture->setAlpha(1);
    if (show) {
        arrow.pulse.run(act::sequence(act::delay(kFirstWait),
                                      UiAnimationUtil::actScaleAndAlpha(arrow.picture, 1, 0, act::kForever, 0, kFade,
                                                                        kFade, kRest, {1, 1}, {1, 1})));
    }
}

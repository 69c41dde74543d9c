/*
 * Shows the activities as a row of pages over a row of tabs and keeps the two in step. Opening the
 * dialog, or a change in the activity data while it has a parent, rebuilds both rows from
 * HandlerMise, so a page and its tab share one index, which is also the tab's place in m_tabs. Tab
 * clicks, scrolling and rebuilds all select through switchTip, which moves both rows and marks the
 * activity as read. onInitialized has to run before the rest, because it finds the containers and
 * takes the layouts that pages and tabs are created from.
 */
#include "game/modules/mise/DialogActivityPopup.h"

#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/modules/lobby/HandlerNews.h"
#include "game/modules/mise/PanelActivityItem.h"
#include "game/modules/mise/PanelActivitySwitchItem.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/TabButton.h"

namespace {

/// Makes the container a row of pages as wide as its template, and returns what is left of that.
LayoutXml makePager(DynamicallyScrollContainer& pager, std::string_view templateId)
{
    IWindow* pattern = pager.requireChild(templateId);
    LayoutXml layout = pattern->getXmlData();
    pager.setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    pager.setBasePosition(pattern->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::HORIZONTAL);
    pager.setPageSize(pattern->getSize());
    // The template goes last, because its layout, position and size are all read above.
    pager.removeChild(pattern);
    return layout;
}

}  // namespace

bool DialogActivityPopup::onInitialized()
{
    m_ScrollContainerTip = requireChild<DynamicallyScrollContainer>("m_PanelTips/m_ScrollContainerTip");
    m_ScrollContainerSwitch = requireChild<DynamicallyScrollContainer>("m_PanelSwitch/m_ScrollContainerSwitch");
    m_pageXml = makePager(*m_ScrollContainerTip, "m_PanelActivityTemplate");
    m_tabXml = makePager(*m_ScrollContainerSwitch, "m_PanelSwitchItemTemplate");
    m_ScrollContainerTip->registerEvent(ScrollEvent::SCROLL_CHANGE, this, &DialogActivityPopup::onTipsScrolled);
    // Lowering the flag hands control back to onTipsScrolled, which then selects whatever page
    // comes up, even if the glide never reached its target.
    m_ScrollContainerTip->registerEvent(ScrollEvent::SCROLL_READY_SCROLL, this,
                                        [this] { m_glidingToSelected = false; });

    m_PicCountTipNew = requireChild<PictureCountTip>("m_PicCountTipNew");
    requireChild<Button>("m_BtnNews")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogActivityPopup::onBtnNewsClicked);
    HandlerNews::getInstance().registerEvent(HandlerNewsEvent::NEWS_UPDATE, this,
                                             &DialogActivityPopup::updateNewsCount);
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::UPDATE_ACTIVITY_INFO, this, [this] {
        if (getParent())  // Off the screen, the first activity would count as read unseen.
            setupUI();
    });
    return true;
}

void DialogActivityPopup::setupUI()
{
    // The pointers go before the children they point at. A scroll event raised while the rows are
    // emptied then finds no tab, and switchTip returns at once.
    m_tabs.clear();
    for (DynamicallyScrollContainer* pager : {m_ScrollContainerTip, m_ScrollContainerSwitch}) {
        pager->removeAllChildren();
        pager->setScrollPosition(0, 0);
    }

    const HandlerMise& mise = HandlerMise::getInstance();
    for (const auto& entry : mise.getActivityPopup()) {
        // An activity without details is left out of both rows, which keeps their indexes aligned:
        // of 11, 12 and 13 with no details for 12, pages 0 and 1 show 11 and 13.
        if (const HandlerMise::ACTIVITY_tag* activity = mise.getActivityInfo(entry.activityId)) {
            m_ScrollContainerTip->addChildToContainer(m_pageXml.create<PanelActivityItem>())
                ->setData(*activity, entry.goTarget);
            addTab(entry.activityId, activity->title, activity->icon);
        }
    }
    switchTip(0);
    updateNewsCount();
}

void DialogActivityPopup::addTab(int32_t activityId, const std::string& title, const std::string& icon)
{
    const int index = static_cast<int>(m_tabs.size());
    auto* tab = m_ScrollContainerSwitch->addChildToContainer(m_tabXml.create<PanelActivitySwitchItem>());
    m_tabs.push_back(tab);
    tab->setData(activityId, title, icon);
    // The first tab is never lit, since setupUI selects it as soon as the rows are built.
    tab->setGlowing(index > 0 && HandlerMise::getInstance().isUnreadActivity(activityId));
    tab->getButton().registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, index] {
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
        switchTip(index);
    });
}

void DialogActivityPopup::switchTip(int index)
{
    if (index < 0 || index >= std::ssize(m_tabs))
        return;
    m_selected = index;
    // The flag stays down when the page is already in place, as there is then no arrival to lower
    // it. It is set before the scroll starts, so that events raised on the way see it.
    m_glidingToSelected = m_ScrollContainerTip->getPageIndexX() != index;
    if (m_glidingToSelected)
        m_ScrollContainerTip->scrollToPageX(index);
    m_ScrollContainerSwitch->scrollToPageX(index);

    PanelActivitySwitchItem* selected = m_tabs[static_cast<size_t>(index)];
    for (PanelActivitySwitchItem* tab : m_tabs)
        tab->switchTo(tab == selected);
    selected->setGlowing(false);
    HandlerMise::getInstance().markUnReadActivityAsRead(selected->getActivityId());
}

void DialogActivityPopup::onTipsScrolled()
{
    // Going from page 0 to tab 3, pages 1 and 2 are ignored because the flag is up, and page 3
    // equals m_selected and lowers it. With the flag down, a new page is one the player scrolled
    // to, so it is selected.
    const int page = m_ScrollContainerTip->getPageIndexX();
    if (page == m_selected)
        m_glidingToSelected = false;
    else if (!m_glidingToSelected)
        switchTip(page);
}

void DialogActivityPopup::onClose()
{
    // Only the glow goes out. The unread list is untouched, so the next onShow lights the tabs of
    // unseen activities again.
    for (PanelActivitySwitchItem* tab : m_tabs)
        tab->setGlowing(false);
}

void DialogActivityPopup::updateNewsCount()
{
    m_PicCountTipNew->setCount(HandlerNews::getInstance().getNumUnReadNews());
}

void DialogActivityPopup::onBtnNewsClicked()
{
    HandlerNews::getInstance().openNewsPage();
    updateNewsCount();
}

/*
 * Lists the exchange groups that are neither expired nor used up, one row each. A new
 * configuration rebuilds the whole list, an expired group loses its row, and a successful exchange
 * lets the reward rise from the row it belongs to. m_rows holds plain pointers to children of the
 * scroll container, so the two have to be changed together.
 */
#include "game/modules/game_events/exchange/PanelCommonExchange.h"

#include "base/LogUtil.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/exchange/PanelCommonExchangeGroup.h"
#include "game/modules/role/HandlerRole.h"

#include <algorithm>

bool PanelCommonExchange::postAttachedFromXml()
{
    m_ScrollContainer = requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
    IWindow* row = m_ScrollContainer->requireChild("m_PanelTemplate");
    // The template serves only as a layout for the rows. Its XML has to be taken before it is
    // removed.
    m_rowLayout = row->getXmlData();
    row->removeFromParent();
    m_ScrollContainer->setBasePosition({}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    m_ScrollContainer->setVernier(requireChild<PanelVernier>("m_PanelScrollBar"));
    m_PanelRewardShow = requireChild<PanelCommonRewadItem>("m_PanelRewardShow");
    // The handler may already hold a list from before this page began to listen, so the page is
    // filled once without waiting for an event.
    updateList();

    HandlerCommonExchange& exchange = HandlerCommonExchange::getInstance();
    exchange.registerEvent(HandlerCommonExchangeEvent::EVENT_INIT_EXCHANGE_LIST, this,
                           &PanelCommonExchange::updateList);
    exchange.registerEvent(HandlerCommonExchangeEvent::EVENT_EXCHANGE_STATE_CHANGE, this,
                           &PanelCommonExchange::onStateChanged);
    exchange.registerEvent(HandlerCommonExchangeEvent::EVENT_EXCHANGE_SUCCESS, this,
                           &PanelCommonExchange::playCollectRewardAct);
    return true;
}

void PanelCommonExchange::onEnterPanel()
{
    // Entering a row also refreshes its time. A row that finds its time over reports this in a
    // later update, so m_rows does not change during this walk.
    std::ranges::for_each(m_rows, &PanelCommonExchangeGroup::onEnterPanel);
}

void PanelCommonExchange::onExitPanel()
{
    std::ranges::for_each(m_rows, &PanelCommonExchangeGroup::onExitPanel);
}

void PanelCommonExchange::updateList()
{
    // The pointers go first, so that none is left to a row that the container has removed.
    m_rows.clear();
    m_ScrollContainer->removeAllChildren();

    const HandlerCommonExchange& exchange = HandlerCommonExchange::getInstance();
    for (const auto& [groupId, group] : exchange.getExchangeInfoMaps()) {
        if (exchange.isExpired(groupId)) {
            LogUtil::debug("PanelCommonExchange::updateList EXPIRED, GroupId = %d", groupId);
        } else if (exchange.isTimesUseUp(groupId)) {
            LogUtil::debug("PanelCommonExchange::updateList is greater than max exchange times, GroupId = %d", groupId);
        } else if (auto* row = m_ScrollContainer->addChildToContainer(m_rowLayout.create<PanelCommonExchangeGroup>())) {
            // The group has to be set before the row is entered, since entering reads the state
            // and the time of that group and starts the timer.
            row->setGroupId(groupId);
            row->onEnterPanel();
            m_rows.push_back(row);
        }
    }
    refreshContainer();
}

void PanelCommonExchange::refreshContainer()
{
    m_ScrollContainer->repositionAllChildren();
    m_ScrollContainer->updateContainer();
    // Every change of the rows takes the list back to its start.
    m_ScrollContainer->setScrollPosition(0, 0);
}

PanelCommonExchangeGroup* PanelCommonExchange::findGroupById(int32_t groupId) const
{
    const auto found = std::ranges::find(m_rows, groupId, &PanelCommonExchangeGroup::getGroupId);
    return found != m_rows.end() ? *found : nullptr;
}

void PanelCommonExchange::onStateChanged(const HandlerCommonExchangeEvent& event)
{
    PanelCommonExchangeGroup* row = findGroupById(event.groupId);
    // The event comes with every change of state, but only expiry removes a row; the row itself
    // handles the others. Groups without a row are ignored.
    if (!row || !HandlerCommonExchange::getInstance().isExpired(event.groupId))
        return;
    // The row is taken out of m_rows while its pointer is still good, then removed from the
    // container.
    std::erase(m_rows, row);
    m_ScrollContainer->removeChild(row);
    refreshContainer();
}

void PanelCommonExchange::playCollectRewardAct(const HandlerCommonExchangeEvent& event)
{
    const PanelCommonExchangeGroup* row = findGroupById(event.groupId);
    // Without a row there is no place to start from, so neither the reward nor the coins are
    // played.
    if (!row)
        return;
    const _ST_REWARD& reward = HandlerCommonExchange::getInstance().getCollectReward();
    m_PanelRewardShow->setReward(reward);
    // The row gives a screen position, while the rise is played within this page: a centre at
    // (500, 300) on a page at (100, 50) becomes (400, 250).
    m_rise.play(*m_PanelRewardShow, row->getRewardRisingCenterPos() - getScreenPosition());
    HandlerRole::getInstance().notifyCoinsCrinkle(reward);
}

/*
 * Shows one exchange group: its item cells, the reward, the uses left, the remaining time and the
 * button. setGroupId builds the content, while onEnterPanel and onExitPanel switch the state
 * listener, the one-second timer and the blinking on and off. m_entered guards the timer and the
 * blinking, so a row can receive its group before it is entered without starting to tick. When the
 * time runs out the row reports it to the handler, whose state event leads the page to remove the
 * row.
 */
#include "game/modules/game_events/exchange/PanelCommonExchangeGroup.h"

#include "base/Saturating.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/exchange/PanelCommonExchangeItem.h"
#include "game/utils/LayoutMarker.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"

#include <algorithm>
#include <utility>

namespace {

// Below this the time blinks: 3599 seconds do, 3600 do not.
constexpr int32_t kWarningSeconds = 3600;

HandlerCommonExchange& exchange()
{
    return HandlerCommonExchange::getInstance();
}

}  // namespace

bool PanelCommonExchangeGroup::postAttachedFromXml()
{
    m_PanelContent = requireChild("m_PanelContent");
    IWindow* cell = m_PanelContent->requireChild("m_ExchangeTemplate");
    // The distance between cells is measured from the template to the marker, so it has to be
    // taken before the template is removed. A marker at 130 and a cell at 20 give a step of 110.
    m_cellStep = takeMarker(*m_PanelContent, "m_ExchangeCoorH").x - cell->getPosition().x;
    m_cellLayout = cell->getXmlData();
    cell->removeFromParent();

    m_PanelRewradItem = requireChild<PanelCommonRewadItem>("m_PanelRewradItem");
    m_PanelRewradItem->reset();
    m_LblLeftExchangeTimes = requireChild<Label>("m_PanelInfo/m_LblLeftExchangeTimes");
    m_LblLeftTime = requireChild<Label>("m_PanelInfo/m_LblLeftTime");
    m_BtnExchange = requireChild("m_BtnExchange");
    // The group is read at the time of the click, so a later setGroupId needs no new registration.
    m_BtnExchange->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                 [this] { exchange().requestExchangeReward(m_groupId); });
    // This listener is not dropped in onExitPanel, so the uses left stay current while the row is
    // not entered. It runs for the success of any group and simply reads this row's group again.
    exchange().registerEvent(HandlerCommonExchangeEvent::EVENT_EXCHANGE_SUCCESS, this,
                             &PanelCommonExchangeGroup::updateBaseInfo);
    return true;
}

void PanelCommonExchangeGroup::onEnterPanel()
{
    // Set before the calls below, because startExchangeTimer and startShine do nothing for a row
    // that is not entered.
    m_entered = true;
    exchange().registerEvent(HandlerCommonExchangeEvent::EVENT_EXCHANGE_STATE_CHANGE, this,
                             &PanelCommonExchangeGroup::updateExchangeState);
    exchange().registerEvent(HandlerCommonExchangeEvent::EVENT_CHANGE_LEFT_TIME, this,
                             &PanelCommonExchangeGroup::updateExchangeTime);
    // The state may have changed while the row was not listening, so it is read once here.
    updateExchangeState();
    startExchangeTimer();
}

void PanelCommonExchangeGroup::onExitPanel()
{
    m_entered = false;
    exchange().unregisterEvent(HandlerCommonExchangeEvent::EVENT_EXCHANGE_STATE_CHANGE, this);
    exchange().unregisterEvent(HandlerCommonExchangeEvent::EVENT_CHANGE_LEFT_TIME, this);
    stopExchangeTimer();
    stopShine();
}

void PanelCommonExchangeGroup::setGroupId(int32_t groupId)
{
    // The cells are rebuilt only for a different group; the time, the button and the reward are
    // refreshed on every call.
    if (std::exchange(m_groupId, groupId) != groupId)
        createItemCells();
    startExchangeTimer();
    updateExchangeState();
    updateBaseInfo();
}

void PanelCommonExchangeGroup::createItemCells()
{
    m_PanelContent->removeAllChildren();
    const std::vector<_ST_ITEM_INFO>& items = exchange().getExchangeItemsByGroupId(m_groupId);
    float x = 0;
    for (const _ST_ITEM_INFO& item : items) {
        auto* cell = m_PanelContent->addChild(m_cellLayout.create<PanelCommonExchangeItem>());
        if (!cell)
            break;
        cell->setItemId(item.itemId);
        cell->setNeedCount(1);
        // The comparison is by address, so only the last entry matches, even if another one has
        // the same contents.
        cell->setIsEnd(&item == &items.back());
        cell->setPosition(x, 0);
        x += m_cellStep;
    }
    // The reward follows the last cell: three cells with a step of 110 put it at x = 330, and no
    // cells at 0. Its height is kept.
    m_PanelRewradItem->setPosition(x, m_PanelRewradItem->getPosition().y);
}

Point PanelCommonExchangeGroup::getRewardRisingCenterPos() const
{
    return m_PanelRewradItem->getScreenPositionCenter();
}

void PanelCommonExchangeGroup::updateBaseInfo()
{
    const HandlerCommonExchange::GroupInfo* group = exchange().getExchangeInfo(m_groupId);
    // A used-up group is erased by the handler, so a row may ask for one that is gone.
    if (!group) {
        m_PanelRewradItem->reset();
        return;
    }
    // With 5 uses allowed and 2 made this shows 3. The lower limit covers a use count above the
    // maximum.
    m_LblLeftExchangeTimes->setInt(std::max(saturating::subtract(group->maxTimes, group->timesUsed), 0));
    m_PanelRewradItem->setReward(group->reward);
}

void PanelCommonExchangeGroup::updateExchangeState()
{
    // The button of an expired group is left as it is, since the page removes that row. Otherwise
    // only a ready group enables it.
    if (!exchange().isExpired(m_groupId))
        m_BtnExchange->setEnable(exchange().getStateByGroupId(m_groupId) ==
                                 HandlerCommonExchange::EXCHANGE_STATE::READY);
}

void PanelCommonExchangeGroup::updateExchangeTime()
{
    const int32_t seconds = exchange().getRemainSecs(m_groupId);
    m_LblLeftTime->setText(StringFormater::strFormatTimeString3(seconds));
    if (seconds > 0) {
        if (seconds < kWarningSeconds)
            startShine();
        return;
    }
    // Stopping the timer here keeps the end from being reported again every second.
    stopExchangeTimer();
    stopShine();
    // Not now: the page deletes this row when it hears, and may be walking over its rows.
    UiSystem::getInstance().scheduleUpdateOnce(0, this,
                                               [groupId = m_groupId] { exchange().notifyGroupExpired(groupId); });
}

void PanelCommonExchangeGroup::startExchangeTimer()
{
    // An id of 0 means that no timer runs. The test keeps setGroupId and onEnterPanel from
    // starting two.
    if (m_entered && m_timerId == 0) {
        m_timerId = TimerDispatcher::getInstance().scheduleTimerFunction(
            this, &PanelCommonExchangeGroup::updateExchangeTime, 1, TimerDispatcher::kForever);
    }
    // Shows the time at once instead of a second later. It comes after the scheduling so that a
    // time already over also stops the new timer.
    updateExchangeTime();
}

void PanelCommonExchangeGroup::stopExchangeTimer()
{
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_timerId, 0));
}

void PanelCommonExchangeGroup::startShine()
{
    // updateExchangeTime calls this each second during the last hour; without the test for a
    // running blink, every tick would restart the fade.
    if (m_entered && !m_blink.isActive())
        m_blink.run(
            UiAnimationUtil::actScaleAndAlpha(m_LblLeftTime, 1, 0, act::kForever, 0, 0.5f, 0.5f, 0, {1, 1}, {1, 1}));
}

void PanelCommonExchangeGroup::stopShine()
{
    m_blink.cancel();
    // The blink can be cancelled in the middle of a fade, so the label is made fully visible
    // again.
    m_LblLeftTime->setAlpha(1);
}

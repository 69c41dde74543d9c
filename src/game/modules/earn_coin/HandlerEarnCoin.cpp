/*
 * Mirrors the server's tasks and tells listeners what changed. The first list also starts the
 * loading of the texts, and EVENT_EARN_COIN_INIT follows once they are read; later lists are
 * appended and raise EVENT_UPDATE_ENTRIES. Messages about one task alter its entry in place and
 * leave the order alone, so whoever shows the list decides when to call resortLst. The two counts
 * are derived from the states and worked out again after each message that can alter the list or a
 * state.
 */
#include "game/modules/earn_coin/HandlerEarnCoin.h"

#include "base/Constants.h"
#include "base/LogUtil.h"
#include "base/Lookup.h"
#include "base/Xml.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/mise/HandlerMise.h"

#include <algorithm>
#include <tuple>

namespace {

using Task = HandlerEarnCoin::Task;

/// Tasks with greater keys stand higher in the list.
auto sortKey(const Task& task)
{
    const bool collected = task.state == TaskState::Collected;
    const bool inProgress = task.state == TaskState::InProgress;
    const TaskType type = HandlerEarnCoin::typeOf(task);
    // Earlier fields decide first, and the sort is descending. The leading flag puts collected
    // tasks last whatever the number of their state. The offer wall and the rating task rise only
    // while in progress: there, an offer wall with reward 0 still stands above an ordinary task
    // with reward 500. The greater reward and then the greater id settle the rest.
    return std::tuple(!collected, task.state, inProgress && type == TaskType::OfferWall,
                      inProgress && type == TaskType::RateGame, task.rewardAmount, task.taskId);
}

}  // namespace

HandlerEarnCoin& HandlerEarnCoin::getInstance()
{
    static HandlerEarnCoin instance;
    return instance;
}

bool HandlerEarnCoin::initialize()
{
    subscribeMessage(this, &HandlerEarnCoin::onRecvMsgEarnCoinInit);
    subscribeMessage(this, &HandlerEarnCoin::onRecvMsgCollectResult);
    subscribeMessage(this, &HandlerEarnCoin::onRecvMsgStateChange);
    subscribeMessage(this, &HandlerEarnCoin::onRecvMsgnQueryInfoAck);
    // A new head icon completes a task that this handler has to report itself, see
    // onSetRoleHeadIcon.
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::UPDATE_ROLE_HEAD_ICON, this,
                                             &HandlerEarnCoin::onSetRoleHeadIcon);
    return true;
}

bool HandlerEarnCoin::reset()
{
    // Makes the next list count as the first again, so the offer wall is put back and the texts
    // are requested anew.
    m_listReceived = false;
    m_tasks.clear();
    m_progress.clear();
    m_collectableCount = 0;
    m_openCount = 0;
    return true;
}

const Task* HandlerEarnCoin::getEarnCoinById(int32_t id) const
{
    const auto found = std::ranges::find(m_tasks, id, &Task::taskId);
    return found != m_tasks.end() ? &*found : nullptr;
}

Task* HandlerEarnCoin::findTask(int32_t id)
{
    // The cast only takes off the const that the shared lookup puts on; m_tasks is not const in
    // this method.
    return const_cast<Task*>(getEarnCoinById(id));
}

const Task* HandlerEarnCoin::getEarnCoinByType(TaskType type) const
{
    const auto found = std::ranges::find(m_tasks, type, &typeOf);
    return found != m_tasks.end() ? &*found : nullptr;
}

int32_t HandlerEarnCoin::getFirstIdByType(TaskType type) const
{
    const Task* task = getEarnCoinByType(type);
    return task ? task->taskId : 0;
}

void HandlerEarnCoin::resortLst()
{
    std::ranges::sort(m_tasks, std::greater{}, &sortKey);
}

int32_t HandlerEarnCoin::getAchievementCurrValue(int32_t id) const
{
    return valueOrEmpty(m_progress, id);
}

void HandlerEarnCoin::updateCurValue(int32_t id, int32_t value)
{
    // An id without an entry is not added, so its value is dropped and getAchievementCurrValue
    // goes on giving 0 for it.
    if (int32_t* progress = findValue(m_progress, id))
        *progress = value;
}

const HandlerEarnCoin::EARN_COIN_LINK_INFO_tag* HandlerEarnCoin::getEarnCoinLinkInfo(TaskType type) const
{
    return findValue(m_texts, static_cast<int32_t>(type));
}

std::string HandlerEarnCoin::getEarnCoinLinkByType(TaskType type) const
{
    return valueOrEmpty(m_texts, static_cast<int32_t>(type)).link;
}

std::string HandlerEarnCoin::getEarnCoinTitleByType(TaskType type) const
{
    return valueOrEmpty(m_texts, static_cast<int32_t>(type)).des;
}

void HandlerEarnCoin::onRecvMsgEarnCoinInit(const MsgEarnCoinInit& message)
{
    // The exchange returns the old flag, so this is true once after each reset.
    const bool first = !std::exchange(m_listReceived, true);
    m_tasks.insert(m_tasks.end(), message.tasks.begin(), message.tasks.end());
    filterUnversionCfg();
    if (first) {
        // This entry is made here and not taken from the message. It goes in once per reset, and
        // the sort below gives it its place.
        m_tasks.insert(m_tasks.begin(), {.taskId = kOfferWallId, .type = static_cast<uint8_t>(TaskType::OfferWall)});
        LoaderMgr::getInstance().loadData(LoaderMgr::getResourceUrl(PLATFORM_EARN_COINS), this,
                                          &HandlerEarnCoin::onTextsLoaded);
    }
    // Sorted and counted before the event goes out, so that listeners read a finished list.
    resortLst();
    updateCollectNumber();
    if (!first)
        notifyEvent(HandlerEarnCoinEvent::EVENT_UPDATE_ENTRIES);
}

void HandlerEarnCoin::filterUnversionCfg()
{
    std::erase_if(m_tasks, [this](const Task& task) {
        const TaskType type = typeOf(task);
        // The offer wall is let through by name, whatever its number, because this filter runs
        // again on lists that already hold it.
        if (type > TaskType::LastKnown && type != TaskType::OfferWall) {
            LogUtil::error("filter unknown type %d", type);
            return true;
        }
        if (type == TaskType::RateGame && !m_rateFlag) {
            LogUtil::error("filter give star");
            return true;
        }
        return false;
    });
}

void HandlerEarnCoin::updateCollectNumber()
{
    const auto count = [this](TaskState state) {
        return static_cast<int32_t>(std::ranges::count(m_tasks, state, &Task::state));
    };
    m_collectableCount = count(TaskState::Collectable);
    // Open means neither collectable nor collected: of 10 tasks with 3 collectable and 2
    // collected, 5 are open.
    m_openCount = static_cast<int32_t>(m_tasks.size()) - m_collectableCount - count(TaskState::Collected);
    notifyEvent(HandlerEarnCoinEvent::EVENT_UPDATE_COLLECT_NUM);
}

void HandlerEarnCoin::onRecvMsgStateChange(const MsgEarnCoinStateChangeAck& message)
{
    if (Task* task = findTask(message.taskId)) {
        // The exchange stores the new state before the events go out, because listeners read the
        // task back by its id. A repeated message with the same state yields false, yet the row is
        // still refreshed.
        const bool changed = std::exchange(task->state, message.state) != message.state;
        raiseForTask(HandlerEarnCoinEvent::EVENT_UPDATE_EARN_COINS_ORDER_INFO, message.taskId, changed);
        raiseForTask(HandlerEarnCoinEvent::EVENT_ACHIEVEMENT_GAINED, message.taskId);
    }
    updateCollectNumber();
}

void HandlerEarnCoin::onRecvMsgCollectResult(const MsgEarnCoinAck& message)
{
    HandlerEarnCoinEvent award(HandlerEarnCoinEvent::EVENT_ADD_EARN_COINS_AWARD_COINS);
    award.taskId = message.taskId;
    award.amount = message.amountPaid;

    bool changed = false;
    if (Task* task = findTask(message.taskId)) {
        // Compared before the entry is overwritten; state and reward amount both take part in the
        // sort key.
        changed = task->state != message.state || task->rewardAmount != message.rewardAmount;
        // The payment belongs to the reward held so far. The message brings the entry's new reward
        // type, which may differ, so the old one is saved before the assignment.
        award.rewardType = task->rewardType;
        *task = {message.taskId, message.type, message.state, message.target, message.rewardType, message.rewardAmount};
        updateCurValue(message.taskId, message.progress);
    }

    // With the flag off, the filter removes the rating task, and an event for that one task would
    // find no entry. Listeners are told that the list changed instead, and no award event is
    // raised.
    if (static_cast<TaskType>(message.type) == TaskType::RateGame && !m_rateFlag) {
        filterUnversionCfg();
        notifyEvent(HandlerEarnCoinEvent::EVENT_UPDATE_ENTRIES);
    } else {
        // The row is refreshed first, and the award effect then starts from it.
        raiseForTask(HandlerEarnCoinEvent::EVENT_UPDATE_EARN_COINS_ORDER_INFO, message.taskId, changed);
        dispatchEvent(award);
    }
    updateCollectNumber();
}

void HandlerEarnCoin::onRecvMsgnQueryInfoAck(const MsgEarnCoinQueryInfoAck& message)
{
    // Replaces the whole map, so a task left out of the answer reads as 0 from now on.
    m_progress = message.progress;
    notifyEvent(HandlerEarnCoinEvent::EVENT_UPDATE_ACHIEVEMENT_MAX_VALUE);
}

void HandlerEarnCoin::onTextsLoaded(LoadDataEvent& event)
{
    // Cleared before the result is checked, so a failed load leaves no texts at all.
    m_texts.clear();
    if (!event.isSuccess())
        return LogUtil::debug("get earn coin list failed!");
    const auto document = Xml::parse(event.data);
    if (!document)
        return LogUtil::debug("parse earn coin failed!");

    for (const TiXmlElement* info : Xml::ElementRange(Xml::child(Xml::root(document), "info"), nullptr)) {
        const int32_t type = Xml::getInt(info, "type");
        // If a type occurs twice, the first entry stays and the later one is ignored.
        m_texts.try_emplace(type, EARN_COIN_LINK_INFO_tag{.type = type,
                                                          .link = Xml::getString(info, "link"),
                                                          .des = Xml::getString(info, "des"),
                                                          .finishDes = Xml::getString(info, "finishDes"),
                                                          .taskType = Xml::getInt(info, "taskType")});
    }
    notifyEvent(HandlerEarnCoinEvent::EVENT_EARN_COIN_INIT);
}

void HandlerEarnCoin::onSetRoleHeadIcon()
{
    // Reported only while in progress, so changing the icon again after the task is done sends
    // nothing.
    if (const Task* task = getEarnCoinByType(TaskType::SetHeadIcon); task && task->state == TaskState::InProgress)
        requestChangeState(task->taskId);
}

void HandlerEarnCoin::raiseForTask(std::string_view eventId, int32_t taskId, bool changed)
{
    HandlerEarnCoinEvent event(eventId);
    event.taskId = taskId;
    event.changed = changed;
    dispatchEvent(event);
}

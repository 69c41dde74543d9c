#pragma once

#include "game/net/IMsgHandler.h"
#include "protocol/EarnCoinMessages.h"
#include "protocol/TaskType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class LoadDataEvent;

/// Raised on HandlerEarnCoin.
struct HandlerEarnCoinEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_EARN_COIN_INIT);  ///< The tasks' texts have been read.
    EVENT_ID(EVENT_UPDATE_ENTRIES);  ///< Tasks were added or removed.
    EVENT_ID(EVENT_UPDATE_COLLECT_NUM);
    EVENT_ID(EVENT_UPDATE_EARN_COINS_ORDER_INFO);  ///< With `taskId` and `changed`.
    EVENT_ID(EVENT_ADD_EARN_COINS_AWARD_COINS);    ///< With `taskId`, `amount` and `rewardType`.
    EVENT_ID(EVENT_UPDATE_ACHIEVEMENT_MAX_VALUE);
    EVENT_ID(EVENT_ACHIEVEMENT_GAINED);  ///< With `taskId`.
    EVENT_ID(EVENT_SET_HEAD_ICON);       ///< Asks for the head picker.

    int32_t amount = 0;
    int32_t rewardType = 0;
    int32_t taskId = 0;
    bool changed = false;  ///< In a way that may move the task in the list.
};

/// The player's tasks and achievements: a sorted mirror of the server's list, their progress, and their texts.
/// A pointer to a task is good until the next message or sort.
class HandlerEarnCoin : public IMsgHandler {
public:
    using Task = MsgEarnCoinInit::_ST_INFO;

    /// What the resource server says of one type of task.
    struct EARN_COIN_LINK_INFO_tag {
        int32_t type = 0;
        std::string link;
        std::string des;        ///< The title; "%s" stands for the target.
        std::string finishDes;  ///< The title once the reward is collected.
        int32_t taskType = 0;   ///< The number of the logo.
    };

    static constexpr int32_t kOfferWallId = 10000;

    static HandlerEarnCoin& getInstance();
    static TaskType typeOf(const Task& task) { return static_cast<TaskType>(task.type); }

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the texts and the rate flag.
    bool reset() override;

    /// Whether tasks that ask for a rating are kept.
    void setRateFlag(bool flag) { m_rateFlag = flag; }

    const std::vector<Task>& getTasks() const { return m_tasks; }
    const Task* getEarnCoinById(int32_t id) const;
    /// The first in list order; null or 0 for none.
    const Task* getEarnCoinByType(TaskType type) const;
    int32_t getFirstIdByType(TaskType type) const;
    int32_t getCollectableCount() const { return m_collectableCount; }
    int32_t getOpenCount() const { return m_openCount; }
    /// Collectable tasks first, then those in progress, then the collected.
    void resortLst();

    /// 0 for a task whose progress is unknown.
    int32_t getAchievementCurrValue(int32_t id) const;
    /// Only for a task whose progress is known.
    void updateCurValue(int32_t id, int32_t value);

    /// Null or empty until the texts have been read, and for a type that they do not describe.
    const EARN_COIN_LINK_INFO_tag* getEarnCoinLinkInfo(TaskType type) const;
    std::string getEarnCoinLinkByType(TaskType type) const;
    std::string getEarnCoinTitleByType(TaskType type) const;

    /// Reports a task done that the server cannot see.
    void requestChangeState(int32_t id) { sendMessage(MsgEarnCoinStateChangeReq::of(id)); }
    void requestCollectEarnCoin(int32_t id) { sendMessage(MsgEarnCoinReq::of(id)); }
    void requestAchieveMentProgress() { sendMessage(MsgEarnCoinQueryInfo{}); }
    void requestGiveTask(int32_t id) { sendMessage(MsgSlotGiveTaskReq::of(id)); }

    void notifyEvent(std::string_view id) { dispatchEvent(HandlerEarnCoinEvent(id)); }

    void onRecvMsgEarnCoinInit(const MsgEarnCoinInit& message);
    void onRecvMsgStateChange(const MsgEarnCoinStateChangeAck& message);
    void onRecvMsgCollectResult(const MsgEarnCoinAck& message);
    void onRecvMsgnQueryInfoAck(const MsgEarnCoinQueryInfoAck& message);
    void onTextsLoaded(LoadDataEvent& event);

private:
    Task* findTask(int32_t id);
    void filterUnversionCfg();
    void updateCollectNumber();
    void onSetRoleHeadIcon();
    void raiseForTask(std::string_view eventId, int32_t taskId, bool changed = false);

    std::vector<Task> m_tasks;
    bool m_listReceived = false;
    bool m_rateFlag = true;
    std::map<int32_t, int32_t> m_progress;               ///< By task id.
    std::map<int32_t, EARN_COIN_LINK_INFO_tag> m_texts;  ///< By type.
    int32_t m_collectableCount = 0;
    int32_t m_openCount = 0;
};

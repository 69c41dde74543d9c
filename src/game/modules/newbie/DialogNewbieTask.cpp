/*
 * Shows the play-rounds task while the dialog is open and keeps its progress current through
 * listeners that live from onShow to onClose. Closing it in any way reports the task lesson as
 * over.
 */
#include "game/modules/newbie/DialogNewbieTask.h"

#include "game/modules/earn_coin/DialogEarnCoin.h"
#include "game/modules/earn_coin/PanelEarnCoinItem.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "ui/widgets/Button.h"

bool DialogNewbieTask::onInitialized()
{
    m_PanelTemplate = requireChild<PanelEarnCoinItem>("m_PanelTemplate");
    requireChild<Button>("m_BtnMore")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogNewbieTask::onMoreClicked);
    return true;
}

void DialogNewbieTask::onShow()
{
    using Event = HandlerEarnCoinEvent;
    HandlerEarnCoin& tasks = HandlerEarnCoin::getInstance();
    // The event may concern any task, so its id is compared with the one on display.
    tasks.registerEvent(Event::EVENT_UPDATE_EARN_COINS_ORDER_INFO, this, [this](const Event& event) {
        if (event.taskId == m_PanelTemplate->getTaskId())
            m_PanelTemplate->updateContent();
    });
    tasks.registerEvent(Event::EVENT_UPDATE_ACHIEVEMENT_MAX_VALUE, this, [this] { m_PanelTemplate->updateProgress(); });
    // Asked for only once the listeners are in place, so that the answer reaches them.
    tasks.requestAchieveMentProgress();

    const HandlerEarnCoin::Task* task = tasks.getEarnCoinByType(TaskType::PlayRounds);
    // Without such a task the item is hidden and not filled.
    m_PanelTemplate->setVisible(task != nullptr);
    if (task)
        m_PanelTemplate->setRewardIncfo(*task);
}

void DialogNewbieTask::onClose()
{
    HandlerNewbie::getInstance().onTaskOver();
    HandlerEarnCoin::getInstance().unregisterEvent(this);
}

void DialogNewbieTask::onMoreClicked()
{
    // Closing first ends the lesson before the full task list opens.
    close();
    DialogEarnCoin::getInstance().show();
}

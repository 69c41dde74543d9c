/*
 * Shows one task as a row with title, reward, progress and the button that suits its state.
 * setRewardIncfo fills the whole row and ends with the title and the progress; updateContent
 * repeats that from the handler's present entry, and updateProgress also runs alone when new
 * progress arrives. The buttons work from the stored id. A click on claim only sends a request,
 * and the row changes when the server's answer has updated the task.
 */
#include "game/modules/earn_coin/PanelEarnCoinItem.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/modules/earn_coin/DialogEarnCoin.h"
#include "game/modules/earn_coin/TaskDestination.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/newbie/DialogNewbieTask.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/Placeholder.h"
#include "game/utils/StringFormater.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"

namespace {

std::string roomName(int32_t roomId)
{
    // Both tests must pass before the name is looked up; a target of 0 or a room unknown to the
    // lobby gives "---".
    const bool known = roomId > 0 && HandlerLobby::getInstance().isValidRoomId(roomId);
    return known ? HandlerRoom::getInstance().getRoomNameById(roomId) : "---";
}

bool titleShowsTarget(TaskType type)
{
    // Relies on the order of the enum, with one type outside the range named separately.
    return (type >= TaskType::ReachLevel && type <= TaskType::LastCounted) || type == TaskType::SpinGemsTree;
}

}  // namespace

bool PanelEarnCoinItem::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    m_PicLogo = requireChild<Picture>("m_PicLogo");
    m_LblTitle = requireChild<Label>("m_LblTitle");
    m_PicRewardType = requireChild<Picture>("m_PicRewardType");
    m_LblValue = requireChild<Label>("m_LblValue");
    m_PicCollected = requireChild<Picture>("m_PicCollected");
    m_ProgressBarH = requireChild<ProgressBarH>("m_ProgressBarH");
    m_LblProress = requireChild<Label>("m_LblProress");
    m_BtnClaim = requireChild<Button>("m_BtnClaim");
    m_BtnGo = requireChild<Button>("m_BtnGo");
    // Saved because updateProgress moves the title, and a reused row may need its first place
    // again.
    m_titlePosition = m_LblTitle->getPosition();

    m_BtnClaim->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelEarnCoinItem::onClaimClicked);
    m_BtnGo->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelEarnCoinItem::onGoClicked);
    return true;
}

void PanelEarnCoinItem::setRewardIncfo(const HandlerEarnCoin::Task& task)
{
    LogUtil::debug("PanelEarnCoinItem::setRewardIncfo  state = %d, rewardType = %d, conditionCoin = %d", task.state,
                   task.rewardType, task.rewardAmount);
    // Copies are kept instead of a pointer, since sorting or adding tasks moves the entries in the
    // handler's vector.
    m_taskId = task.taskId;
    m_type = HandlerEarnCoin::typeOf(task);
    m_state = task.state;

    const bool collected = m_state == TaskState::Collected;
    // The state picks one of the three: the collected mark, the claim button or the go button.
    m_PicCollected->setVisible(collected);
    m_BtnClaim->setVisible(m_state == TaskState::Collectable);
    m_BtnGo->setVisible(m_state == TaskState::InProgress);
    // For these two types the button stays visible while the task is in progress but cannot be
    // pressed.
    m_BtnGo->setEnable(m_type != TaskType::ComeOnDays && m_type != TaskType::CollectSets);

    // A collected task hides its reward, and so does an amount below 1.
    const bool showsReward = !collected && task.rewardAmount >= 1;
    m_LblValue->setVisible(showsReward);
    m_LblValue->setText(CoinsUtil::format9DigitsCoinsStr(task.rewardAmount));
    m_PicRewardType->setVisible(showsReward);
    m_PicRewardType->setPieceInfo(showsReward ? PieceInfoID::getRewardIcon(task.rewardType) : "null");

    // Null until the texts are read. The dialog rebuilds its rows on EVENT_EARN_COIN_INIT, and
    // that fills in the logo and the title.
    const auto* texts = HandlerEarnCoin::getInstance().getEarnCoinLinkInfo(m_type);
    m_PicLogo->setPieceInfo(texts ? strformat(PieceInfoID::EARN_COIN_TYPE_LOGO, texts->taskType) : "null");
    // Both calls read m_type and m_state, so they come after those are set.
    updateTitle(task);
    updateProgress();
}

void PanelEarnCoinItem::updateTitle(const HandlerEarnCoin::Task& task)
{
    const auto* texts = HandlerEarnCoin::getInstance().getEarnCoinLinkInfo(m_type);
    if (!texts) {
        m_LblTitle->setText("");
        return;
    }
    std::string title = locateGetTranslation(m_state == TaskState::Collected ? texts->finishDes : texts->des);
    // Here the target is a room id, so the title gets the room's name and not the number.
    if (m_state != TaskState::Collected && m_type == TaskType::PlayInRoom)
        title = fillPlaceholder(title, roomName(task.target));
    else if (m_state != TaskState::Collected && titleShowsTarget(m_type))
        title = fillPlaceholder(title, std::to_string(task.target));
    m_LblTitle->setText(title);
}

void PanelEarnCoinItem::updateContent()
{
    // If the task is gone, the row keeps what it last showed.
    if (const auto* task = HandlerEarnCoin::getInstance().getEarnCoinById(m_taskId))
        setRewardIncfo(*task);
}

void PanelEarnCoinItem::updateProgress()
{
    const HandlerEarnCoin& tasks = HandlerEarnCoin::getInstance();
    const auto* task = tasks.getEarnCoinById(m_taskId);
    int32_t current = tasks.getAchievementCurrValue(m_taskId);
    // Without a task the maximum falls back to 1, so the bar is not given an empty range.
    int32_t maximum = task ? task->target : 1;
    // The target is a room id and no count: room 12 would read as 0 of 12. The state decides
    // instead, with 1 of 1 when collectable and 0 of 1 otherwise.
    if (m_type == TaskType::PlayInRoom) {
        current = m_state == TaskState::Collectable ? 1 : 0;
        maximum = 1;
    }
    m_ProgressBarH->setProgress(current, maximum);
    m_LblProress->setText(StringFormater::strFormatProgress(current, maximum));

    const bool hasBar = m_state != TaskState::Collected && m_type != TaskType::OfferWall;
    m_ProgressBarH->setVisible(hasBar);
    m_LblProress->setVisible(hasBar);
    // Without a bar the title moves to the middle of the row: a height of 100 and a title of 40
    // give y = 30. With a bar it returns to its place in the layout.
    const float centredY = (getSize().height - m_LblTitle->getSize().height) / 2;
    m_LblTitle->setPosition(m_titlePosition.x, hasBar ? m_titlePosition.y : centredY);
}

Point PanelEarnCoinItem::getRewardRisingCenterPos() const
{
    // In screen coordinates; the dialog subtracts its own position before it uses the point.
    return m_PicRewardType->getScreenPosition();
}

void PanelEarnCoinItem::onClaimClicked()
{
    if (m_type != TaskType::None)
        HandlerEarnCoin::getInstance().requestCollectEarnCoin(m_taskId);
}

void PanelEarnCoinItem::onGoClicked()
{
    DialogNewbieTask::getInstance().close();
    DialogEarnCoin::getInstance().close();
    // The target is not kept in the row, so it comes from the handler's entry; if that is gone,
    // the dialogs close and nothing more happens.
    if (const auto* task = HandlerEarnCoin::getInstance().getEarnCoinById(m_taskId))
        goToTask(HandlerEarnCoin::typeOf(*task), task->target);
}

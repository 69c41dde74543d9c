/*
 * Shows the tasks of HandlerEarnCoin as a scrolling list of pooled rows and follows that handler's
 * events. Setting up sorts the tasks, builds the rows and then subscribes; later events rebuild
 * the list, refresh one row or update the progress of them all. A change of order is only noted at
 * first and carried out when the next progress answer arrives, which each opening asks for. A paid
 * reward rises from the row of its task.
 */
#include "game/modules/earn_coin/DialogEarnCoin.h"

#include "base/Format.h"
#include "game/custom_controls/BgScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/modules/role/HandlerRole.h"
#include "game/utils/PieceInfoID.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr Point kCloseButtonShift{120, -60};
constexpr float kCloseButtonShiftTime = 0.3f;

}  // namespace

bool DialogEarnCoin::onInitialized()
{
    m_PanelRewardShow = requireChild("m_PanelRewardShow");
    m_LblRewardCount = m_PanelRewardShow->requireChild<Label>("m_LblRewardCount");
    m_PicReward = m_PanelRewardShow->requireChild<Picture>("m_PicReward");
    m_PanelRewardShow->setVisible(false);
    // Remembered before any move starts, so that the button can return to a fixed place however
    // far a move has got.
    m_closePosition = m_BtnClose->getPosition();

    m_ScrollContainer = requireChild<BgScrollContainer>("m_ScrollContainer");
    auto* rowTemplate = m_ScrollContainer->requireChild<PanelEarnCoinItem>("m_PanelTemplate");
    m_ScrollContainer->setVernier(requireChild<PanelVernier>("m_PanelScrollBar"));
    m_ScrollContainer->setBasePosition(rowTemplate->getPosition(), BgScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->registerEvent(BgScrollContainerEvent::FIRST_TOUCHED, this, &DialogEarnCoin::onFirstTouched);
    m_rows.takeTemplate(rowTemplate);

    using Event = HandlerEarnCoinEvent;
    HandlerEarnCoin& tasks = HandlerEarnCoin::getInstance();
    tasks.resortLst();
    // Built at once from what the handler already holds, because the events registered below tell
    // only of later changes.
    buildList();
    tasks.registerEvent(Event::EVENT_EARN_COIN_INIT, this, &DialogEarnCoin::buildList);
    tasks.registerEvent(Event::EVENT_UPDATE_ENTRIES, this, &DialogEarnCoin::buildList);
    tasks.registerEvent(Event::EVENT_UPDATE_EARN_COINS_ORDER_INFO, this, &DialogEarnCoin::onTaskUpdated);
    tasks.registerEvent(Event::EVENT_UPDATE_ACHIEVEMENT_MAX_VALUE, this, &DialogEarnCoin::onProgressUpdated);
    tasks.registerEvent(Event::EVENT_ADD_EARN_COINS_AWARD_COINS, this, &DialogEarnCoin::onRewardPaid);
    return true;
}

void DialogEarnCoin::onShow()
{
    // The answer arrives as EVENT_UPDATE_ACHIEVEMENT_MAX_VALUE and leads to onProgressUpdated,
    // where a pending sort is carried out.
    HandlerEarnCoin::getInstance().requestAchieveMentProgress();
    m_ScrollContainer->reset();
    putCloseButtonBack();
}

// Row i takes task i in the handler's present order. Nothing is sorted here, so a caller that
// wants a fresh order calls resortLst first.
void DialogEarnCoin::buildList()
{
    m_ScrollContainer->removeAllChildren();
    const auto& tasks = HandlerEarnCoin::getInstance().getTasks();
    for (size_t i = 0; i < tasks.size(); ++i) {
        m_rows[i].setRewardIncfo(tasks[i]);
        m_ScrollContainer->addChildToContainer(&m_rows[i]);
    }
    m_needsResort = false;
}

PanelEarnCoinItem* DialogEarnCoin::findRow(int32_t taskId) const
{
    for (const auto& row : m_rows.rows()) {
        if (row->getTaskId() == taskId)
            return row.get();
    }
    return nullptr;
}

void DialogEarnCoin::putCloseButtonBack()
{
    // Cancelled first, since a move still running would carry the button away again from the
    // restored place.
    m_closeMove.cancel();
    m_BtnClose->setPosition(m_closePosition);
}

// The opened list scrolls over the whole height of the screen, so the button steps out of its way.
void DialogEarnCoin::onFirstTouched()
{
    // The move is relative, so it has to start from the saved place. Without this, two touches
    // would shift the button by (240, -120) instead of (120, -60).
    putCloseButtonBack();
    m_closeMove.run(act::moveBy(m_BtnClose, kCloseButtonShift, kCloseButtonShiftTime));
}

void DialogEarnCoin::onTaskUpdated(const HandlerEarnCoinEvent& event)
{
    if (PanelEarnCoinItem* row = findRow(event.taskId))
        row->updateContent();
    // Or-ed in, so that a later update without a change does not erase the need for a sort left by
    // an earlier one.
    m_needsResort |= event.changed;
}

void DialogEarnCoin::onProgressUpdated()
{
    for (const auto& row : m_rows.rows())
        row->updateProgress();
    // Sorting reorders the handler's tasks, not the rows, so the rows have to be filled anew
    // afterwards.
    if (m_needsResort) {
        HandlerEarnCoin::getInstance().resortLst();
        buildList();
    }
}

void DialogEarnCoin::onRewardPaid(const HandlerEarnCoinEvent& event)
{
    if (event.amount == 0)
        return;
    m_LblRewardCount->setText(strformat("+ %d", event.amount));
    m_PicReward->setPieceInfo(PieceInfoID::getRewardIcon(event.rewardType));
    const PanelEarnCoinItem* row = findRow(event.taskId);
    if (!row)
        return;

    // Both positions are in screen coordinates; their difference is the place within this dialog.
    // A picture at (700, 400) in a dialog at (100, 50) gives (600, 350).
    m_rewardRise.play(*m_PanelRewardShow, row->getRewardRisingCenterPos() - getScreenPosition());

    const auto type = static_cast<RewardType>(event.rewardType);
    HandlerRole::getInstance().notifyCoinsCrinkle(type == RewardType::Coins, type == RewardType::Cash);
}

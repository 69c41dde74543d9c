/*
 * Runs one leaderboard view: duration tabs, the list of rows, and the player's own row with rank
 * change and winnings. It requests no board itself; a new duration or a click on the prize button
 * is raised as an event for the owner, which later calls updateLst with a server type. updateLst
 * then refreshes rows, standing and winnings from HandlerRank.
 */
#include "game/modules/rank/PanelCommonRank.h"

#include "game/modules/rank/PictureRankFlag.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TabBar.h"

bool PanelCommonRank::postAttachedFromXml()
{
    m_TabBarDuration = requireChild<TabBar>("m_TabBarDuration");
    // Tab 0 matches the initial DAILY, and it is selected before the listener is registered.
    m_TabBarDuration->setSelectedIndex(0);
    m_TabBarDuration->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelCommonRank::onDurationTabChanged);
    requireChild<Button>("m_BtnRankPrize")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        dispatchEvent(PanelCommonRankEvent(PanelCommonRankEvent::CLICK_PRIZE_BUTTON));
    });
    m_list.bind(*this, "m_PanelTemplate");

    m_PanelSelfRankItem = requireChild<PanelCommonRankItemBase>("m_PanelSelfRankItem");
    m_LblRewardTitle = m_PanelSelfRankItem->requireChild("m_LblRewardTitle");
    m_LblNoRank = requireChild("m_LblNoRank");
    m_LblSelfRankChange = requireChild<Label>("m_LblSelfRankChange");
    m_PicRankChange = requireChild<PictureRankFlag>("m_PicRankChange");
    m_PicRankChange->setChangeLbl(m_LblSelfRankChange);
    m_rewards.bind(*this);

    HandlerRank::getInstance().registerEvent(HandlerRankEvent::UPDATE_SELE_RANK_HEAD, this,
                                             &PanelCommonRank::updateOwnRow);
    return true;
}

void PanelCommonRank::updateLst(int32_t serverType)
{
    m_list.show(HandlerRank::getInstance().getRankInfo(serverType), &PanelCommonRankItem::setPlayerRankInfo);
    updateSelfRank(serverType);
    updateRewardLst(serverType);
}

void PanelCommonRank::updateSelfRank(int32_t serverType)
{
    const HandlerRank::SELF_RANK_DATA_tag& standing = HandlerRank::getInstance().getSelfRankByRankType(serverType);
    m_PicRankChange->setRankInfo(standing);
    // The change flag and its label give way to the no-rank label at rank 1000 or above.
    m_PicRankChange->setVisible(standing.isRanked());
    m_LblSelfRankChange->setVisible(standing.isRanked());
    m_LblNoRank->setVisible(!standing.isRanked());
    updateOwnRow();
}

void PanelCommonRank::updateRewardLst(int32_t serverType)
{
    m_rewards.show(HandlerRank::getInstance().getSelfRankReward(serverType), m_LblRewardTitle);
}

void PanelCommonRank::updateOwnRow()
{
    m_PanelSelfRankItem->setPlayerRankInfo(HandlerRank::getInstance().getSelfRankInfo());
    // Must come second: the record has no name or score, and this call writes the real ones over
    // the blanks.
    m_PanelSelfRankItem->updateSelfRank();
}

void PanelCommonRank::onDurationTabChanged()
{
    // Tab 0 becomes 1, DAILY, and tab 1 becomes 2, WEEKLY. Selecting the same duration again
    // raises nothing.
    if (assignIfChanged(m_duration, HandlerRank::RANK_DURATION_TYPE{m_TabBarDuration->getSelectedIndex() + 1}))
        dispatchEvent(PanelCommonRankEvent(PanelCommonRankEvent::SELECT_DURATION_TAB));
}

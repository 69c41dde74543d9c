/*
 * Shows the rewards won on a board in a window's two cells. RankRewardCells::bind finds the cells,
 * hides their contents and notes where the first one stands; show then fills or clears both cells
 * and places the first. The cells must have been attached from their layout before bind, because
 * clearing them already uses their widgets.
 */
#include "game/modules/rank/PanelRankRewardItem.h"

#include "base/Format.h"
#include "game/modules/rank/HandlerRank.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/CoordinateUtil.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelRankRewardItem::postAttachedFromXml()
{
    m_PicType = requireChild<Picture>("m_PicType");
    m_LblValue = requireChild<Label>("m_LblValue");
    return true;
}

void PanelRankRewardItem::setReward(const MsgRankRewardNotify::stReward& reward)
{
    // A boost is counted in pieces and shown as a plain number; other rewards use their amount in
    // coin format.
    const bool boosts = reward.type == HandlerRank::kRewardBoost;
    const int32_t amount = boosts ? reward.count : reward.amount;
    m_PicType->setPieceInfo(PieceInfoID::getRewardIcon(reward.type));
    m_LblValue->setText(boosts ? std::to_string(amount) : CoinsUtil::format9DigitsCoinsStr(amount));
    showParts(amount != 0);
}

void PanelRankRewardItem::showParts(bool shown)
{
    m_PicType->setVisible(shown);
    m_LblValue->setVisible(shown);
}

void RankRewardCells::bind(IWindow& parent)
{
    for (int index = 0; PanelRankRewardItem * &cell : m_cells) {
        cell = parent.requireChild<PanelRankRewardItem>(strformat("m_PanelReward%d", index++));
        cell->reset();
    }
    m_firstHome = m_cells.front()->getPosition();
}

void RankRewardCells::show(std::span<const MsgRankRewardNotify::stReward> rewards, const IWindow* heading) const
{
    for (size_t index = 0; index < m_cells.size(); ++index) {
        if (index < rewards.size())
            m_cells[index]->setReward(rewards[index]);
        else
            m_cells[index]->reset();
    }
    IWindow* first = m_cells.front();
    // An earlier call may have centred this cell, so it goes home before the new case is decided.
    first->setPosition(m_firstHome);
    if (heading && rewards.size() == 1) {
        CoordinateUtil::alignCenterPoint(first, heading);
        // The alignment may change both coordinates; just the new x is kept, and the cell stays at
        // its own height.
        first->setPosition(first->getPosition().x, m_firstHome.y);
    }
}

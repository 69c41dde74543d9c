/*
 * Extends the base row with a rank badge and a profile button whose click goes to HandlerRank as a
 * request.
 */
#include "game/modules/rank/PanelCommonRankItem.h"

#include "ui/widgets/Button.h"

bool PanelCommonRankItem::postAttachedFromXml()
{
    m_badge.bind(*this);
    requireChild<Button>("m_BtnProfile")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelCommonRankItem::onProfileClicked);
    return PanelCommonRankItemBase::postAttachedFromXml();
}

void PanelCommonRankItem::setPlayerRankInfo(const HandlerRank::PLAYER_RANK_INFO_tag& row)
{
    PanelCommonRankItemBase::setPlayerRankInfo(row);
    // The badge below shows the rank in place of this label.
    m_LblSelfRank->setVisible(false);
    m_badge.showRank(row.rank);
}

void PanelCommonRankItem::onProfileClicked()
{
    // The id is 0 until the row has been given a player.
    if (m_head.playerId != 0)
        HandlerRank::getInstance().requestRankProfile(m_head.playerId, m_head.name);
}

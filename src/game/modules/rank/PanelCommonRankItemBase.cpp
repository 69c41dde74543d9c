/*
 * Draws one player's row from a record. setPlayerRankInfo writes the texts and icon at once but
 * only notes the head, which the next render passes to the image. For the player's own row,
 * updateSelfRank must follow it, to replace name, rank and score with the current ones.
 */
#include "game/modules/rank/PanelCommonRankItemBase.h"

#include "game/custom_controls/UserImage.h"
#include "game/modules/login/AccountMgr.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Label.h"

#include <utility>

bool PanelCommonRankItemBase::postAttachedFromXml()
{
    m_UserImage = requireChild<UserImage>("m_PicHeadBg/m_UserImage");
    m_LblName = requireChild<Label>("m_LblName");
    m_PicRewardType = requireChild<Picture>("m_PicRewardType");
    m_LblRewardValue = requireChild<Label>("m_LblRewardValue");
    m_LblSelfRank = requireChild<Label>("m_LblSelfRank");
    return true;
}

void PanelCommonRankItemBase::setPlayerRankInfo(const HandlerRank::PLAYER_RANK_INFO_tag& row)
{
    m_head = {true, row.playerId, row.headId, row.name};
    invalidateRender();  // the head is set when the row is next drawn
    m_LblSelfRank->setInt(row.rank);
    m_LblName->setText(row.name);
    updateRankData(row.value);
    // The icon follows the kind last requested, not anything in the record.
    const auto kind = static_cast<int32_t>(HandlerRank::getInstance().getCurrRankType());
    m_PicRewardType->setPieceInfo(PieceInfoID::getRankTypeIcon(kind));
}

void PanelCommonRankItemBase::updateSelfRank()
{
    const HandlerRank& ranks = HandlerRank::getInstance();
    // The standing is that of the board last requested through requestRankData.
    const HandlerRank::SELF_RANK_DATA_tag& standing = ranks.getSelfRankByRankType(ranks.getCurrRankServerType());
    m_LblSelfRank->setInt64(standing.rank);
    m_LblSelfRank->setVisible(standing.isRanked());
    m_LblName->setText(AccountMgr::getInstance().getCurrentAccount().getDisplayName());
    updateRankData(standing.value);
}

void PanelCommonRankItemBase::updateRankData(int32_t value)
{
    m_LblRewardValue->setText(CoinsUtil::format9DigitsCoinsStr(value));
}

void PanelCommonRankItemBase::render(Point origin, IStyle::STATE state)
{
    // Clearing the flag here sets the head once for each setPlayerRankInfo, not on each draw. With
    // neither a head nor a player id, the image keeps what it had.
    if (std::exchange(m_head.pending, false)) {
        if (m_head.headId > 0)
            m_UserImage->setSystemHeadId(m_head.headId);
        else if (m_head.playerId != 0)
            m_UserImage->setVornId(m_head.playerId);
    }
    // Comes last, so the head just set is already in place for this draw.
    Panel::render(origin, state);
}

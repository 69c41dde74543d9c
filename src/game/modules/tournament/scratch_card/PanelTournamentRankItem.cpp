/*
 * Fills one place of the ranking from a server row. The base class shows the portrait, name, prize
 * and medal; the search row calls it first and then adds the score and a written rank. The
 * children must be bound before a row is set.
 */
#include "game/modules/tournament/scratch_card/PanelTournamentRankItem.h"

#include "base/Format.h"
#include "game/custom_controls/UserImage.h"
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Label.h"

bool PanelTournamentRankItem::postAttachedFromXml()
{
    m_PicHeadIcon = requireChild<UserImage>("m_PicHeadIcon");
    m_PicRank = requireChild<Picture>("m_PicRank");
    m_RwardItem = requireChild<PanelCommonRewadItem>("m_RwardItem");
    m_LblName = requireChild<Label>("m_LblName");
    m_LblName->setText("");
    m_RwardItem->reset();
    return true;
}

void PanelTournamentRankItem::setPlayerInfo(const MsgScratchInfo::_ST_RANK_REWARD& row)
{
    m_LblName->setText(row.name);
    m_RwardItem->setReward(HandlerTournament::copyServerRewardData(row.prizeCoins, row.prizeCash));
    // A positive headId wins over the player's id: headId 4 with playerId 900 shows system head 4.
    if (row.headId > 0)
        m_PicHeadIcon->setSystemHeadId(row.headId);
    else if (row.playerId != 0)
        m_PicHeadIcon->setVornId(static_cast<int64_t>(row.playerId));

    // Only ranks 1 to 3 have an icon, so the picture is looked up for those alone; 0 and 4 hide
    // it.
    const bool medal = row.rank >= 1 && row.rank <= kMedals;
    m_PicRank->setVisible(medal);
    if (medal)
        m_PicRank->setPieceInfo(strformat(PieceInfoID::RANK_ICON, row.rank));
}

void PanelTournamentRankItem::reset()
{
    m_PicHeadIcon->setUserImagePiece(PieceInfoID::DEFAULT_AVATAR_ID);
    m_LblName->setText("");
    m_RwardItem->setReward({});
}

bool PanelTournamentRankItemSearch::postAttachedFromXml()
{
    m_LblRank = requireChild<Label>("m_LblRank");
    m_LblScore = requireChild<Label>("m_LblScore");
    return PanelTournamentRankItem::postAttachedFromXml();
}

void PanelTournamentRankItemSearch::setPlayerInfo(const MsgScratchInfo::_ST_RANK_REWARD& row)
{
    PanelTournamentRankItem::setPlayerInfo(row);
    // Complements the medal: rank 3 shows only its picture, rank 4 only its number, and rank 0
    // neither.
    m_LblRank->setVisible(row.rank > kMedals);
    m_LblRank->setInt(row.rank);
    m_LblScore->setText(CoinsUtil::format9DigitsCoinsStr(row.score));
}

/*
 * Shows a rank as either a medal picture or a text, and hides the other widget; bind must come
 * first.
 */
#include "game/modules/rank/RankBadge.h"

#include "base/Format.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr int32_t kMedals = 3;

}  // namespace

void RankBadge::bind(IWindow& row)
{
    m_PicRank = row.requireChild<Picture>("m_PicRank");
    m_LblRank = row.requireChild<Label>("m_LblRank");
}

void RankBadge::showRank(int32_t rank) const
{
    // Ranks 1 to 3 pick a medal icon by number; 0, negative ranks and 4 upwards are written as
    // digits.
    if (rank < 1 || rank > kMedals)
        return showText(std::to_string(rank));
    m_PicRank->setPieceInfo(strformat(PieceInfoID::RANK_ICON, rank));
    m_PicRank->setVisible(true);
    m_LblRank->setVisible(false);
}

void RankBadge::showText(std::string_view text) const
{
    m_LblRank->setText(text);
    m_LblRank->setVisible(true);
    m_PicRank->setVisible(false);
}

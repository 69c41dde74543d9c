/*
 * Turns a player's previous and present rank into an arrow and a number of places.
 */
#include "game/modules/rank/PictureRankFlag.h"

#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Label.h"

#include <cstdlib>

void PictureRankFlag::setRankInfo(const HandlerRank::SELF_RANK_DATA_tag& standing)
{
    // A smaller rank is better: from 8 to 5 gives 3, a rise. A previous rank of 0 counts as no
    // change.
    const int64_t rise = int64_t{standing.previousRank} - standing.rank;
    m_changed = rise != 0 && standing.previousRank != 0;
    const char* arrow = rise > 0 ? PieceInfoID::RANK_RISING : PieceInfoID::RANK_DOWN;
    setPieceInfo(m_changed ? arrow : "null");
    if (m_changeLabel)
        m_changeLabel->setText(m_changed ? std::to_string(std::abs(rise)) : "");
}

/*
 * Shows a rank on two child labels, the number on one and its translated ordinal ending on the
 * other.
 */
#include "game/modules/room/summary/PictureRankInfoItem.h"

#include "base/Localization.h"
#include "ui/widgets/Label.h"

namespace {

const char* getOrdinalSuffix(int32_t rank)
{
    // 11 to 13 are mapped to 0 and so take "th", as in 12th, while 22 gives 2 and "nd".
    switch (rank >= 11 && rank <= 13 ? 0 : rank % 10) {
    case 1: return locateGetTranslation("st");
    case 2: return locateGetTranslation("nd");
    case 3: return locateGetTranslation("rd");
    default: return locateGetTranslation("th");
    }
}

}  // namespace

bool PictureRankInfoItem::postAttachedFromXml()
{
    m_LblRank = requireChild<Label>("m_LblRank");
    m_LblRankTail = requireChild<Label>("m_LblRankTail");
    return true;
}

void PictureRankInfoItem::setRank(int32_t rank)
{
    m_LblRank->setInt(rank);
    m_LblRankTail->setText(getOrdinalSuffix(rank));
}

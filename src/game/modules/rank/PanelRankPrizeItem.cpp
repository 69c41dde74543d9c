/*
 * Fills one line of a rank prize table: a badge for the rank or range, and icon and text pairs for
 * the prizes and how often they are paid. The child widgets are looked up when the layout is
 * attached, so setRankPrize must come after that. It passes the board's duration down to the
 * pairs, where it decides the unit of the interval text.
 */
#include "game/modules/rank/PanelRankPrizeItem.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

namespace {

using Duration = HandlerRank::RANK_DURATION_TYPE;

constexpr int32_t kMinutesPerHour = 60;
constexpr int32_t kMinutesPerDay = 1440;

std::string perUnits(int32_t units, const char* one, const char* many)
{
    return units == 1 ? std::string(locateGetTranslation(one)) : strformat(locateGetTranslation(many), units);
}

std::string intervalSuffix(Duration duration)
{
    // The interval is in minutes and the duration picks the unit: 240 minutes on a daily board
    // give "/4 Hours", and 1440 on a weekly board give "/Day". Another duration gets no suffix.
    const HandlerRank& ranks = HandlerRank::getInstance();
    const int32_t minutes = ranks.getRankPrizeInterval(ranks.getCurrRankServerType());
    switch (duration) {
    case Duration::DAILY: return perUnits(minutes / kMinutesPerHour, "/Hour", "/%d Hours");
    case Duration::WEEKLY: return perUnits(minutes / kMinutesPerDay, "/Day", "/%d Days");
    }
    return {};
}

}  // namespace

bool PanelRankPrizeItem::postAttachedFromXml()
{
    m_badge.bind(*this);
    for (int index = 0; PRIZE_ITEM_tag & prize : m_prizes) {
        prize.picture = requireChild<Picture>(strformat("m_PicReward%d", index));
        // The index moves on here, after the picture has used it, so both names of a pair carry
        // the same number.
        prize.label = requireChild<Label>(strformat("m_LblReward%d", index++));
    }
    return true;
}

void PanelRankPrizeItem::setRankPrize(const MsgRankQueryRewardAck::stReward& line, Duration duration)
{
    if (line.firstRank == line.lastRank)
        m_badge.showRank(line.firstRank);
    else
        m_badge.showText(strformat("%d - %d", line.firstRank, line.lastRank));

    // The loop runs over the widgets, not the prizes: with two prizes the third pair is hidden,
    // and a fourth prize would be left out.
    for (size_t index = 0; index < m_prizes.size(); ++index) {
        m_prizes[index].setVisible(index < line.prizes.size());
        if (index < line.prizes.size())
            m_prizes[index].setRewardInfo(line.prizes[index], duration);
    }
}

void PanelRankPrizeItem::PRIZE_ITEM_tag::setVisible(bool visible) const
{
    picture->setVisible(visible);
    label->setVisible(visible);
}

void PanelRankPrizeItem::PRIZE_ITEM_tag::setRewardInfo(const MsgRankQueryRewardAck::stReward::stPrize& prize,
                                                       Duration duration) const
{
    const std::string amount = prize.type == HandlerRank::kRewardExperience
                                   ? strformat(locateGetTranslation("+ %d Exp"), prize.amount)
                                   : CoinsUtil::format9DigitsCoinsStr(prize.amount);
    picture->setPieceInfo(PieceInfoID::getRewardIcon(prize.type));
    label->setText(amount + intervalSuffix(duration));
}

#pragma once

#include "game/modules/rank/HandlerRank.h"
#include "game/modules/rank/RankBadge.h"
#include "ui/Panel.h"

#include <array>

/// A line of a prize table: a rank or a range of ranks, and up to three prizes with how often they are paid.
class PanelRankPrizeItem : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRankPrizeItem>(); }

    /// The interval is that of the current board.
    void setRankPrize(const MsgRankQueryRewardAck::stReward& line, HandlerRank::RANK_DURATION_TYPE duration);

private:
    struct PRIZE_ITEM_tag {
        void setVisible(bool visible) const;
        void setRewardInfo(const MsgRankQueryRewardAck::stReward::stPrize& prize,
                           HandlerRank::RANK_DURATION_TYPE duration) const;

        Picture* picture = nullptr;
        Label* label = nullptr;
    };

    RankBadge m_badge;
    std::array<PRIZE_ITEM_tag, 3> m_prizes;
};

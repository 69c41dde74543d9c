#pragma once

#include "game/modules/rank/PanelCommonRankItemBase.h"
#include "game/modules/rank/RankBadge.h"

/// A row of a leaderboard, with a badge for the rank and a button that asks for the player's profile.
class PanelCommonRankItem : public PanelCommonRankItemBase {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonRankItem>(); }

    void setPlayerRankInfo(const HandlerRank::PLAYER_RANK_INFO_tag& row) override;

private:
    void onProfileClicked();

    RankBadge m_badge;
};

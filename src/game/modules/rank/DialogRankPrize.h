#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/modules/rank/PanelRankPrizeItem.h"
#include "game/modules/rank/RankList.h"

/// What each rank on one leaderboard pays.
class DialogRankPrize : public DialogBase, public SharedWindow<DialogRankPrize> {
public:
    DialogRankPrize() : DialogBase("ui/huds/1280x720/dialogRankPrize.xml") {}
    static DialogRankPrize& getIntance() { return getInstance(); }

    /// Asks for the board's table. The rows stay as they are until it is there.
    void setRankType(HandlerRank::RANK_TYPE kind, HandlerRank::RANK_DURATION_TYPE duration);

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogRankPrize>(); }

private:
    void updateList();

    RankList<PanelRankPrizeItem> m_list;
    HandlerRank::RANK_TYPE m_kind = HandlerRank::RANK_TYPE::NONE;
    HandlerRank::RANK_DURATION_TYPE m_duration = HandlerRank::RANK_DURATION_TYPE::DAILY;
};

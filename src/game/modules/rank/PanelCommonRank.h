#pragma once

#include "game/modules/rank/PanelCommonRankItem.h"
#include "game/modules/rank/PanelRankRewardItem.h"
#include "game/modules/rank/RankList.h"

class PictureRankFlag;
class TabBar;

/// Raised by the panel on itself.
struct PanelCommonRankEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(SELECT_DURATION_TAB);  ///< `getDurationType` has changed.
    EVENT_ID(CLICK_PRIZE_BUTTON);
};

/// One leaderboard: the tabs of its duration, its rows, and below them the player's standing and winnings.
class PanelCommonRank : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonRank>(); }

    /// Shows all of the board, from its top.
    void updateLst(int32_t serverType);
    void updateSelfRank(int32_t serverType);
    void updateRewardLst(int32_t serverType);

    [[nodiscard]] HandlerRank::RANK_DURATION_TYPE getDurationType() const { return m_duration; }

private:
    void onDurationTabChanged();
    void updateOwnRow();

    RankList<PanelCommonRankItem> m_list;
    RankRewardCells m_rewards;
    TabBar* m_TabBarDuration = nullptr;
    PanelCommonRankItemBase* m_PanelSelfRankItem = nullptr;
    PictureRankFlag* m_PicRankChange = nullptr;
    Label* m_LblSelfRankChange = nullptr;
    IWindow* m_LblNoRank = nullptr;
    IWindow* m_LblRewardTitle = nullptr;
    HandlerRank::RANK_DURATION_TYPE m_duration = HandlerRank::RANK_DURATION_TYPE::DAILY;
};

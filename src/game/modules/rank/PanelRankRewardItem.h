#pragma once

#include "protocol/RankMessages.h"
#include "ui/Panel.h"

#include <array>
#include <span>

class Label;
class Picture;

/// One reward won on a leaderboard: its icon and its amount.
class PanelRankRewardItem : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRankRewardItem>(); }

    /// An amount of 0 shows nothing.
    void setReward(const MsgRankRewardNotify::stReward& reward);
    void reset() { showParts(false); }

private:
    void showParts(bool shown);

    Picture* m_PicType = nullptr;
    Label* m_LblValue = nullptr;
};

/// A window's "m_PanelReward0" and "m_PanelReward1", which show the first two rewards won on a board.
class RankRewardCells {
public:
    void bind(IWindow& parent);
    /// With a `heading`, a single reward stands in line with its middle; otherwise each cell keeps its place.
    void show(std::span<const MsgRankRewardNotify::stReward> rewards, const IWindow* heading = nullptr) const;

private:
    std::array<PanelRankRewardItem*, 2> m_cells{};
    Point m_firstHome;
};

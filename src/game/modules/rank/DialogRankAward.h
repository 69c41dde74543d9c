#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/modules/rank/PanelRankRewardItem.h"

/// Tells the player what was won on one leaderboard.
class DialogRankAward : public DialogBase, public SharedWindow<DialogRankAward> {
public:
    DialogRankAward() : DialogBase("ui/huds/1280x720/dialogRankReward.xml") {}

    /// After `show`.
    void setupUi(int32_t serverType);

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogRankAward>(); }

private:
    Label* m_LblTitle = nullptr;
    RankRewardCells m_rewards;
};

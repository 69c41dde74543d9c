#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"

class Label;
class PanelCommonRewadItem;

/// Tells what yesterday's rank in the scratch-card tournament has won.
class DialogScratchCardRankReward : public DialogBase, public SharedWindow<DialogScratchCardRankReward> {
public:
    DialogScratchCardRankReward() : DialogBase("ui/huds/1280x720/dialogScratchCardRankReward.xml") {}

    void setupUi();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogScratchCardRankReward>(); }

private:
    bool onInitialized() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

    Label* m_LblRank = nullptr;
    PanelCommonRewadItem* m_PanelReward = nullptr;
};

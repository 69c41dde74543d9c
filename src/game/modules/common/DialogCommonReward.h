/*
 * Declares a reward dialog that is shared through SharedWindow and takes its layout from a fixed
 * XML path; setupUi chooses what it shows.
 */
#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"

class Label;
class PanelCommonRewardLst;

/// What a special room's round has won besides its bingos.
class DialogCommonReward : public DialogBase, public SharedWindow<DialogCommonReward> {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogCommonReward>(); }
    enum REWARD_MODE : int32_t { REWARD_MODE_NONE = 0, REWARD_MODE_SCRATCH_CARD = 1 };

    DialogCommonReward() : DialogBase("ui/huds/1280x720/dialogCommonReward.xml") {}

    void setupUi(REWARD_MODE mode);

private:
    bool onInitialized() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

    // These are null until onInitialized has found them in the layout, so setupUi must not be
    // called before that.
    PanelCommonRewardLst* m_PanelRewards = nullptr;
    Panel* m_PanelTournament = nullptr;
    Label* m_LblScore = nullptr;
};

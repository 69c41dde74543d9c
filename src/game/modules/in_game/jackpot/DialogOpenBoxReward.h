#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"
#include "ui/timeline/TimeLineHandle.h"
#include "ui/widgets/Picture.h"

class PanelCommonRewadItem;
class PanelCommonRewardLst;
class ScrollContainer;

/// The boxes that the jackpot card has won, under the jackpot's own if it was hit. They are paid already: opening
/// them only shows what was in them.
class DialogOpenBoxReward : public DialogBase, public SharedWindow<DialogOpenBoxReward> {
public:
    /// Moves the row of boxes up into the room of a jackpot that was not hit.
    static constexpr Point REWARD_OFFSET{0, -80};

    DialogOpenBoxReward() : DialogBase("ui/huds/1280x720/dialogOpenBoxReward.xml") {}

    /// False before the first `show`.
    bool setupUi();

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogOpenBoxReward>(); }

private:
    void layOutBoxes(int32_t count);
    void playOpenATL();
    engine::Ref<TimeLine> createOpenBoxATL(Picture* box, engine::Ref<TimeLine> showReward);
    void onPlayOpenBoxMc(Picture* box) const;
    static void onRemoveOpenBoxMc(Picture* box);
    void onOpenATLStopOrSkipBegin();
    void showResult(bool opened);

    ScrollContainer* m_ScrollContainer = nullptr;
    PanelCommonRewardLst* m_PanelRewards = nullptr;
    PanelCommonRewadItem* m_PanelJackpotReward = nullptr;
    Picture* m_PicJackpotBox = nullptr;
    Button* m_BtnOpen = nullptr;
    Button* m_BtnContinue = nullptr;
    std::unique_ptr<Picture> m_PicTemplate;
    std::vector<Picture*> m_boxes;  ///< Those of the row.
    float m_spacing = 0;
    Point m_rewardsHome;
    TimeLineHandle m_opening{this};
};

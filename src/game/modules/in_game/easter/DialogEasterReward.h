/*
 * Declares the egg dialog and the state it carries between a click, the server's answer and the
 * end of an animation. One window serves successive rounds, so whatever a round changes has to be
 * restored in setupUi.
 */
#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"
#include "game/modules/in_game/easter/PanelEasterEgg.h"
#include "ui/timeline/TimeLineHandle.h"

class Label;
class PanelCommonRewardLst;
class ScrollContainer;

/// The eggs of a round in the easter room. The player has the server open them, and their rewards slide in.
class DialogEasterReward : public DialogBase, public SharedWindow<DialogEasterReward> {
public:
    DialogEasterReward() : DialogBase("ui/huds/1280x720/dialogEasterReward.xml") {}

    /// After `show`.
    void setupUi();

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogEasterReward>(); }

private:
    void onBtnCollectClicked();
    void onEasterRewardAck();
    void onEasterRewardFailed();
    void onTlEggSkippedOrEnd();
    void onRewardMoveEnd();
    void onBtnContinueClicked();

    ScrollContainer* m_ScrollContainer = nullptr;
    PanelCommonRewardLst* m_PanelRewards = nullptr;
    Label* m_LblMessage = nullptr;
    Button* m_BtnCollect = nullptr;
    Button* m_BtnContinue = nullptr;
    // Owned here and kept outside the container; the visible eggs are clones of it.
    std::unique_ptr<PanelEasterEgg> m_PanelEggTemplate;
    // Not owned: the container holds the eggs, and both are emptied together.
    std::vector<PanelEasterEgg*> m_eggs;
    // The horizontal step between neighbouring eggs, measured from the layout.
    float m_spacing = 0;
    Point m_rewardsHome;

    ActionHandle m_slideIn{this};
    TimeLineHandle m_opening{this};
};

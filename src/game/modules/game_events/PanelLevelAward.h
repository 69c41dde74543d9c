#pragma once

#include "game/modules/common/PanelCommonRewardLst.h"

/// The rewards of a level award, in a row.
class PanelLevelAwardList : public PanelCommonRewardLst {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLevelAwardList>(); }
};

/// The page of the award for reaching a level. No award is ever due, so its tab stays hidden.
class PanelLevelAward : public Panel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLevelAward>(); }
    bool postAttachedFromXml() override;

    void setupUi();
    /// Raises LEVEL_AWARD_CLAIMED on the handler at its end. With no claimed rewards nothing plays.
    void playAwardClaimedAnim();

private:
    PanelLevelAwardList* m_PanelLevelAwardList = nullptr;
    IWindow* m_BtnCollect = nullptr;
};

#pragma once

#include "game/effects/EffectParts.h"
#include "protocol/Reward.h"
#include "ui/Panel.h"

class Picture;
class TimeLine;

/// One egg of the easter room's reward dialog.
class PanelEasterEgg : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelEasterEgg>(); }
    [[nodiscard]] std::unique_ptr<PanelEasterEgg> clone() const { return cloneWindow(*this); }

    /// A whole egg with this picture.
    void setupUi(std::string_view piece);
    void setReward(const _ST_REWARD& reward);
    /// The egg bursts, shows its reward in a turning light, and fades away.
    [[nodiscard]] engine::Ref<TimeLine> createATL();

private:
    void burst();

    Picture* m_PicEgg = nullptr;
    Picture* m_PicShine = nullptr;
    Picture* m_PicReward = nullptr;
    AttachedNode m_burst;
};

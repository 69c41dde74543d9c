#pragma once

#include "protocol/Reward.h"
#include "ui/Panel.h"
#include "ui/timeline/TimeLine.h"

class Label;
class Picture;

/// One reward: its icon and its amount. A reward without an icon shows neither.
class PanelCommonRewadItem : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<PanelCommonRewadItem> clone() const { return cloneWindow(*this); }

    void setReward(const _ST_REWARD& reward);
    void reset();

    /// Shrinks the item to nothing at once; the step springs it up again.
    [[nodiscard]] engine::Ref<TimeLine> createATL() { return createPopIn(*this); }
    static engine::Ref<TimeLine> createPopIn(IWindow& window);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonRewadItem>(); }

private:
    Picture* m_PicType = nullptr;
    Label* m_LblValue = nullptr;
};

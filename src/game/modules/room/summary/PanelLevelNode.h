#pragma once

#include "protocol/PlayerMessages.h"
#include "ui/Panel.h"
#include "ui/action/ProtectedAction.h"

class Label;
class Picture;

/// A prize on the experience bar: grey until it is reached, and then with its amount.
class PanelLevelNode : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Shows the node as it was when the round started.
    void setNodeInfo(int32_t level, const MsgExpNodeRewardInfo::_ST_NODE_INFO& info);
    /// Shakes, sparkles and shows the prize.
    void playTriggerAct();

protected:
    /// It draws as a panel does: it swells through its children's scale and tint.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLevelNode>(); }

private:
    void updateNodeState(int32_t reachedNodeId);
    void sparkle();
    ActionPtr createFontAct();

    Picture* m_PicIcon = nullptr;
    Label* m_LblValue = nullptr;
    Label* m_LblBackValue = nullptr;
    int32_t m_level = 0;
    int32_t m_nodeId = 0;
    ProtectedActionHandle m_trigger{this};
};

#pragma once

#include "game/effects/RisingReward.h"
#include "ui/Panel.h"

#include <vector>

class DynamicallyScrollContainer;
class PanelCommonExchangeGroup;
class PanelCommonRewadItem;
struct HandlerCommonExchangeEvent;

/// The page of the gathering exchange: a row for each group that can still be used.
class PanelCommonExchange : public Panel {
public:
    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonExchange>(); }

private:
    void updateList();
    void refreshContainer();
    [[nodiscard]] PanelCommonExchangeGroup* findGroupById(int32_t groupId) const;
    void onStateChanged(const HandlerCommonExchangeEvent& event);
    void playCollectRewardAct(const HandlerCommonExchangeEvent& event);

    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    PanelCommonRewadItem* m_PanelRewardShow = nullptr;
    LayoutXml m_rowLayout;
    std::vector<PanelCommonExchangeGroup*> m_rows;
    RisingReward m_rise{this};
};

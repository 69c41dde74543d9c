#pragma once

#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

class Label;
class PanelCommonRewadItem;

/// The row of one exchange: its items, its reward, how often and how long it is still to be had, and its button. It
/// counts down only between `onEnterPanel` and `onExitPanel`, and has the handler end the group when the time is up.
class PanelCommonExchangeGroup : public Panel {
public:
    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override;

    void setGroupId(int32_t groupId);
    [[nodiscard]] int32_t getGroupId() const { return m_groupId; }
    /// The middle of the reward, on the screen.
    [[nodiscard]] Point getRewardRisingCenterPos() const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonExchangeGroup>(); }

private:
    void createItemCells();
    void updateBaseInfo();
    void updateExchangeState();
    void updateExchangeTime();
    void startExchangeTimer();
    void stopExchangeTimer();
    void startShine();
    void stopShine();

    IWindow* m_PanelContent = nullptr;
    PanelCommonRewadItem* m_PanelRewradItem = nullptr;
    IWindow* m_BtnExchange = nullptr;
    Label* m_LblLeftExchangeTimes = nullptr;
    Label* m_LblLeftTime = nullptr;
    LayoutXml m_cellLayout;
    float m_cellStep = 0;

    int32_t m_groupId = 0;
    int32_t m_timerId = 0;
    bool m_entered = false;
    ActionHandle m_blink{this};
};

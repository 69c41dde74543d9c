#pragma once

#include "game/custom_controls/RowPool.h"
#include "game/modules/game_events/gold_washing/PanelGoldWashingItem.h"

class ScrollContainer;

/// Raised by PanelGoldWashing on itself.
struct PanelGoldWashingEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_SWITCH_HEIP_PANEL);  ///< The player has asked for help.
};

/// The page of gold washing: a card for each machine, side by side.
class PanelGoldWashing : public Panel {
public:
    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelGoldWashing>(); }

private:
    void initMachineLst();

    ScrollContainer* m_ScrollContainer = nullptr;
    std::unique_ptr<IWindow> m_PanelBg;
    RowPool<PanelGoldWashingItem> m_cards;
    Rect m_firstCard;
    bool m_entered = false;
};

#pragma once

#include "ui/Panel.h"
#include "ui/action/ProtectedAction.h"

#include <cstdint>
#include <vector>

class PanelCardInfo;
class ScrollContainer;

/// The page that sells cards: one option for each count that the room allows, four to a page. It raises
/// PanelCardInfoEvent::EVENT_CLICK_BUY_CARD when it has requested a purchase.
class PanelBuyCards : public Panel {
public:
    bool postAttachedFromXml() override;
    void onExitPanel() override { m_flash.cancel(); }

    void onUpdateCardList();
    /// Null for a count that the layout has no option for.
    PanelCardInfo* findBtnCardInfo(int32_t count) const;

protected:
    /// It draws as a panel does: its options flash through their own tint.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBuyCards>(); }

private:
    void onOptionClicked(int32_t count);
    void buy(int32_t count);

    ScrollContainer* m_ScrollContainer = nullptr;
    std::vector<PanelCardInfo*> m_options;  ///< The first is for one card.
    ProtectedActionHandle m_flash{this};
};

/*
 * Declares a panel that shows a list of winners in pooled rows beside a scroll bar.
 */
#pragma once

#include "game/custom_controls/RowPool.h"
#include "game/modules/in_game/jackpot/PanelJackpotRankItem.h"

class DynamicallyScrollContainer;
class PanelVernier;

/// The latest winners of the jackpot.
class PanelJackpotList : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelJackpotList>(); }
    void setupUi(const std::vector<HandlerJackpot::JACKPOT_RANK_INFO_tag>& winners);

private:
    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    PanelVernier* m_PanelScrollBar = nullptr;
    // setupUi takes its rows from here by index, so they can serve again for the next list.
    RowPool<PanelJackpotRankItem> m_rows;
};

#pragma once

#include "game/modules/in_game/PanelBingo.h"

/// The card of the treasure room: a daub digs up what the server has buried under the cell.
class PanelBingoTreasure : public PanelBingo {
public:
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoTreasure>(); }
    void onInitCardIndex() override;
    void onMarkParticleEnd(ButtonLottery* cell) override;

private:
    void onTreasureEvent(const HandlerGameEvent& event);
    /// Null for a treasure that is not on this card.
    [[nodiscard]] ButtonLottery* getCellOf(const HandlerGame::TreasurePos& treasure) const;
};

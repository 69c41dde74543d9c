#pragma once

#include "game/modules/in_game/BlinkingHint.h"
#include "game/modules/in_game/PanelBingo.h"

struct HandlerNewbieEvent;

/// The card of the first room, on which the guide plays its round. Its cells are ButtonLotteryNewbie.
class PanelBingoNewbie : public PanelBingo {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }

    /// Frames the fourth row and points from it to the bingo button.
    void showNewbieBingoHint(bool show) { m_hint.show(show); }
    /// Points at the cell with that number, if the card has it.
    void onShowNewbieCardNumHint(int32_t number);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoNewbie>(); }

private:
    bool isSkipClick(int32_t row, int32_t col) override;
    bool isSkipClickBingo() override;
    void onShowBingoNum(const HandlerNewbieEvent& event);

    BlinkingHint m_hint;
};

#pragma once

#include "game/modules/in_game/PanelBingo.h"

/// The card of the nine-grid room: three rows of three, and no free centre.
class PanelBingo9Grid : public PanelBingo {
public:
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }
    [[nodiscard]] int32_t getRowNum() const override { return 3; }
    [[nodiscard]] int32_t getColNum() const override { return 3; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingo9Grid>(); }
    void initCenterLottery() override {}
};

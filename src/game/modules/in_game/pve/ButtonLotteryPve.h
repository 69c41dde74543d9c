#pragma once

#include "game/modules/in_game/ButtonLottery.h"

/// A cell of a stage's card: it wears one of its theme's four tiles, at random.
class ButtonLotteryPve : public ButtonLottery {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonLotteryPve>(); }
    [[nodiscard]] std::unique_ptr<ButtonLottery> clone() const override { return cloneWindow(*this); }
    void resetTheme(int32_t resId) override;
};

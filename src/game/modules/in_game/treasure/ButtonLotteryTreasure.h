#pragma once

#include "game/modules/in_game/ButtonLottery.h"

/// A cell of the treasure card, under which a treasure may be buried.
class ButtonLotteryTreasure : public ButtonLottery {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonLotteryTreasure>(); }
    [[nodiscard]] std::unique_ptr<ButtonLottery> clone() const override { return cloneWindow(*this); }
    void reset() override;

    /// Buries a treasure: 1 coins, 2 experience, 3 a boost. Any other type has no picture.
    void setTreasureEvent(int32_t type);
    /// Does not show what is not there.
    void showTreasure(bool show);

private:
    void placeReward(const Rect& place);

    std::optional<std::string_view> m_treasureIcon;
    Rect m_badgePlace;  ///< Of the reward picture while it shows a boost, clear of the number.
};

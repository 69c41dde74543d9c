/*
 * Adds a letter label to a bingo cell, set from outside and emptied by reset.
 */
#pragma once

#include "game/modules/in_game/ButtonLottery.h"

/// A cell of the puzzle card, with a letter under its number.
class ButtonLotteryPuzzle : public ButtonLottery {
public:
    bool postAttachedFromXml() override
    {
        // Bound before the base class runs its own setup, so the label is there if that setup
        // leads to reset.
        m_LblLetter = requireChild<Label>("m_LblLetter");
        return ButtonLottery::postAttachedFromXml();
    }
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonLotteryPuzzle>(); }

    [[nodiscard]] std::unique_ptr<ButtonLottery> clone() const override { return cloneWindow(*this); }

    void reset() override
    {
        ButtonLottery::reset();
        setPuzzleLetter("");
    }

    void setPuzzleLetter(std::string_view letter) { m_LblLetter->setText(letter); }

private:
    Label* m_LblLetter = nullptr;
};

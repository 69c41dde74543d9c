#pragma once

#include "game/modules/in_game/PanelBingo.h"

class PanelMarkLetter;

/// The card of the puzzle room. Each daub uncovers a letter, and the letters of the card's word light up as they are
/// found. It has no free centre.
class PanelBingoPuzzle : public PanelBingo {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }
    void reset() override;

    void initPuzzleLetters(const HandlerGame::PuzzleWord& word);
    /// Shows the letter on the cell, and lights the first tile that holds it.
    void uncoverLetter(int32_t row, int32_t col, char letter);
    /// Does nothing outside the word.
    void setLetterMarkedAt(size_t index);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoPuzzle>(); }
    void initCenterLottery() override {}

private:
    std::array<PanelMarkLetter*, 5> m_tiles{};
};

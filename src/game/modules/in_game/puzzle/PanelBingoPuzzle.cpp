/*
 * Links the cells of a bingo card to the letter tiles of a word. initPuzzleLetters gives each tile
 * its letter, and uncoverLetter marks the tile that matches and writes the letter on the cell.
 */
#include "game/modules/in_game/puzzle/PanelBingoPuzzle.h"

#include "base/Format.h"
#include "game/modules/in_game/puzzle/ButtonLotteryPuzzle.h"
#include "game/modules/in_game/puzzle/PanelMarkLetter.h"

bool PanelBingoPuzzle::postAttachedFromXml()
{
    PanelBingo::postAttachedFromXml();
    for (size_t index = 0; index < m_tiles.size(); ++index)
        m_tiles[index] = m_PanelContent->requireChild<PanelMarkLetter>(strformat("m_PanelLetter%d", index));
    return true;
}

void PanelBingoPuzzle::reset()
{
    PanelBingo::reset();
    for (PanelMarkLetter* tile : m_tiles)
        tile->reset();
}

void PanelBingoPuzzle::initPuzzleLetters(const HandlerGame::PuzzleWord& word)
{
    // A view of exactly one character, as a single letter in the word has no terminator of its
    // own.
    for (size_t index = 0; index < m_tiles.size(); ++index)
        m_tiles[index]->setLetter({&word.letters[index], 1});
}

void PanelBingoPuzzle::uncoverLetter(int32_t row, int32_t col, char letter)
{
    const std::string text(1, letter);
    // A letter on no tile gives the index m_tiles.size(), which setLetterMarkedAt ignores.
    setLetterMarkedAt(
        static_cast<size_t>(std::ranges::find(m_tiles, text, &PanelMarkLetter::getLetter) - m_tiles.begin()));
    if (auto* cell = dynamic_cast<ButtonLotteryPuzzle*>(getBtnLottery(row, col)))
        cell->setPuzzleLetter(text);
}

void PanelBingoPuzzle::setLetterMarkedAt(size_t index)
{
    if (index < m_tiles.size())
        m_tiles[index]->setMark(true);
}

/*
 * Derives a word puzzle from each card and decides the win by the letters uncovered. The
 * constructor checks the words and registers a factory for the rules, which hold a reference to
 * the feature, so it must outlive them. No puzzle is stored: announcing a round, daubing a cell
 * and testing for a bingo each rebuild it with puzzleOf, and they agree only while that gives one
 * answer per card.
 */
#include "server/rooms/PuzzleRoom.h"

#include "protocol/RoundMessages.h"
#include "server/bingo/Bingo.h"
#include "server/rooms/CardSecrets.h"

namespace server {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr size_t kWordLength = 5;

std::string lettersBesides(const std::string& word)
{
    std::string others(kAlphabet);
    std::erase_if(others, [&](char letter) { return word.find(letter) != std::string::npos; });
    return others;
}

// The client lights only the first tile that holds a letter, so no letter may come twice.
bool isPlayable(const std::string& word)
{
    // Each different capital takes one letter from the 26, so 21 must be left. APPLE has four
    // different letters and leaves 22, so it fails.
    return word.size() == kWordLength && lettersBesides(word).size() == kAlphabet.size() - kWordLength;
}

class PuzzleRules final : public RoomRules {
public:
    explicit PuzzleRules(const PuzzleRoom& feature) : m_feature(feature) {}

    Card::Numbers dealCard(Random& random) const override { return dealFullCard(random, false); }
    bool winsUnasked() const override { return true; }

    bool isBingo(const Card& card, int32_t) const override
    {
        PuzzleRoom::Puzzle puzzle = m_feature.puzzleOf(card);
        for (int32_t cell = 0; cell < Card::kCells; ++cell) {
            // Either copy of a letter strikes it from the word, and a decoy strikes nothing.
            if (card.daubed[cell])
                std::erase(puzzle.word, puzzle.letters[cell]);
        }
        return puzzle.word.empty();
    }

    void announceRound(Seat& seat) override
    {
        MsgPuzzleCardInfo info;
        for (const Card& card : seat.cards())
            std::ranges::copy(m_feature.puzzleOf(card).word, info.words.emplace_back().letters.begin());
        // New cards wipe the client's tiles, so the words come second.
        seat.sendCards();
        seat.player().send(info);
        seat.sendStart();

        // Cells that are already daubed get their letters here, by the same message as a fresh
        // daub.
        for (int32_t index = 0; index < std::ssize(seat.cards()); ++index) {
            for (int32_t cell = 0; cell < Card::kCells; ++cell) {
                if (seat.cards()[index].daubed[cell])
                    onDaubed(seat, {index, cell / Card::kSide, cell % Card::kSide});
            }
        }
    }

    void onDaubed(Seat& seat, const _ST_CARD_POS& position) override
    {
        const auto [index, row, column] = position;
        const char letter = m_feature.puzzleOf(seat.cards()[index]).letters[Card::cellAt(row, column)];
        seat.player().send(MsgPuzzleMarkNumberAck::of(index, row, column, static_cast<uint8_t>(letter)));
    }

private:
    const PuzzleRoom& m_feature;
};

}  // namespace

PuzzleRoom::PuzzleRoom(World& world) : Feature(world), m_settings(world.rules().read<Settings>("puzzleRoom"))
{
    world.rules().require(!m_settings.words.empty() && std::ranges::all_of(m_settings.words, isPlayable),
                          "puzzleRoom.words must be words of five different capitals");
    world.feature<Bingo>().setRules(RoomType::Puzzle, [this] { return std::make_unique<PuzzleRules>(*this); });
}

PuzzleRoom::Puzzle PuzzleRoom::puzzleOf(const Card& card) const
{
    // The order of the draws is part of the result: word, decoys, then cells.
    Random random = secretsOf(card);
    const std::string& word = random.pick(m_settings.words);
    std::string decoys = lettersBesides(word);
    random.shuffle(decoys);

    // 5 + 5 + 21 make 31 letters, and the cut to the card's size drops decoys only. They are
    // shuffled beforehand so that the cut does not fall on the same letters each time.
    std::string letters = (word + word + decoys).substr(0, Card::kCells);
    random.shuffle(letters);
    return {word, letters};
}

}  // namespace server

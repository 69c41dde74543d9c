/*
 * Supplies the classic game's rules and the nine-grid variant: the balls, the deal, the winning
 * test, the price and the messages around a round. Deals and ball lists are built from the same
 * column ranges, so a number on a card is one that can be called. No state is kept here; the
 * methods work on the card, seat or random source they are given.
 */
#include "server/bingo/RoomRules.h"

#include "base/Random.h"
#include "protocol/BingoPatterns.h"
#include "protocol/RoundMessages.h"
#include "server/Player.h"
#include "server/bingo/Room.h"

#include <numeric>

namespace server {
namespace {

constexpr int32_t kNumbersPerColumn = 15;
constexpr int32_t kNineGridSide = 3;
// Columns 0, 1 and 3 hold 1 to 15, 16 to 30 and 46 to 60. NineGridRules takes both its cards and
// its balls from this list; if the two differed, some cells could never be called.
constexpr std::array<int32_t, kNineGridSide> kNineGridColumns{0, 1, 3};

// Shuffling a copy and taking its first entries gives distinct numbers without redrawing. `rows`
// must not exceed the size of `numbers`.
void fillColumn(Card::Numbers& card, int32_t column, int32_t rows, std::vector<uint8_t> numbers, Random& random)
{
    random.shuffle(numbers);
    for (int32_t row = 0; row < rows; ++row)
        card[Card::cellAt(row, column)] = numbers[row];
}

}  // namespace

std::vector<uint8_t> RoomRules::balls() const
{
    std::vector<uint8_t> numbers(Card::kSide * kNumbersPerColumn);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

bool RoomRules::isBingo(const Card& card, int32_t) const
{
    return std::ranges::any_of(kBingoPatterns, [&](const auto& pattern) { return card.covers(pattern); });
}

std::optional<Reward> RoomRules::charge(Seat& seat, int32_t cards)
{
    const Reward price = Reward::cash(int64_t{cards} * seat.room().settings().cardPrice);
    return seat.player().charge(price) ? std::optional(price) : std::nullopt;
}

void RoomRules::announceRound(Seat& seat)
{
    seat.sendCards();
    seat.sendStart();
}

void RoomRules::announceRival(Seat& seat, int64_t playerId, int32_t rank, bool byBoost)
{
    MsgBingoByOtherPlayer news;
    news.kind = byBoost ? 2 : 1;
    news.playerId = static_cast<uint64_t>(playerId);
    news.rank = rank;
    seat.player().send(news);
}

Card::Numbers RoomRules::dealFullCard(Random& random, bool freeCenter)
{
    Card::Numbers card{};
    for (int32_t column = 0; column < Card::kSide; ++column)
        fillColumn(card, column, Card::kSide, numbersOfColumn(column), random);
    // This has to follow the column loop, which fills the centre like any other cell. Balls start
    // at 1, so 0 matches none of them.
    if (freeCenter)
        card[Card::kCenter] = 0;
    return card;
}

std::vector<uint8_t> RoomRules::numbersOfColumn(int32_t column)
{
    std::vector<uint8_t> numbers(kNumbersPerColumn);
    // Column 2, for example, starts at 2 * 15 + 1 = 31 and ends at 45.
    std::iota(numbers.begin(), numbers.end(), column * kNumbersPerColumn + 1);
    return numbers;
}

Card::Numbers NineGridRules::dealCard(Random& random) const
{
    // Cells outside the three by three corner keep this 0, which is no ball's number.
    Card::Numbers card{};
    for (int32_t column = 0; column < kNineGridSide; ++column)
        fillColumn(card, column, kNineGridSide, numbersOfColumn(kNineGridColumns[column]), random);
    return card;
}

std::vector<uint8_t> NineGridRules::balls() const
{
    std::vector<uint8_t> numbers;
    for (const int32_t column : kNineGridColumns)
        std::ranges::copy(numbersOfColumn(column), std::back_inserter(numbers));
    return numbers;
}

bool NineGridRules::isBingo(const Card& card, int32_t) const
{
    return card.coversRow(0) || card.coversRow(1) || card.coversRow(2);
}

}  // namespace server

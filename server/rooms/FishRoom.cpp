/*
 * Gives the saving-fish room rules that test, after each daub, whether a flood from the top row
 * gets through to the last one.
 */
#include "server/rooms/FishRoom.h"

#include "server/bingo/Bingo.h"

namespace server {
namespace {

class FishRules final : public RoomRules {
public:
    Card::Numbers dealCard(Random& random) const override { return dealFullCard(random, false); }

    bool isBingo(const Card& card, int32_t index) const override
    {
        return FishRoom::waterReachesFish(card) || RoomRules::isBingo(card, index);
    }

    void onDaubed(Seat& seat, const _ST_CARD_POS& position) override
    {
        if (FishRoom::waterReachesFish(seat.cards()[position.card]))
            seat.win(position.card);
    }
};

}  // namespace

FishRoom::FishRoom(World& world) : Feature(world)
{
    world.feature<Bingo>().setRules(RoomType::SavingFish, [] { return std::make_unique<FishRules>(); });
}

bool FishRoom::waterReachesFish(const Card& card)
{
    using Row = std::bitset<Card::kSide>;
    Row water = Row().set();
    for (int32_t row = 0; row < Card::kSide; ++row) {
        // The shift brings the row's first cell to bit 0, and `Row` drops the bits of the rows
        // after it.
        const Row dug((card.daubed >> Card::cellAt(row, 0)).to_ulong());
        water &= dug;
        // Each pass spreads the water one cell to either side, so `kSide - 1` passes cross a whole
        // row: in dug cells 0111, water 0001 becomes 0011, then 0111.
        for (int32_t step = 1; step < Card::kSide; ++step)
            water |= (water << 1 | water >> 1) & dug;
    }
    return water.any();
}

}  // namespace server

/*
 * Buries the configured treasures under cells of each card and credits one when its cell is
 * daubed. Their places are not stored: announceRound and onDaubed both ask treasuresOf, which
 * works them out again from the card and must give the same answer each time. The constructor
 * registers the rules, which hold a reference to the feature, so it must outlive them.
 */
#include "server/rooms/TreasureRoom.h"

#include "server/bingo/Bingo.h"
#include "server/rooms/CardSecrets.h"

namespace server {
namespace {

class TreasureRules final : public RoomRules {
public:
    explicit TreasureRules(const TreasureRoom& feature) : m_feature(feature) {}

    void announceRound(Seat& seat) override
    {
        RoomRules::announceRound(seat);
        // One message each: the client reads only the first entry.
        for (int32_t index = 0; const Card& card : seat.cards()) {
            for (const TreasureRoom::Buried& treasure : m_feature.treasuresOf(card, index++))
                tell(seat, MsgTreasureEvent::Kind::Placed, treasure);
        }
    }

    void onDaubed(Seat& seat, const _ST_CARD_POS& position) override
    {
        // The buried cells are all different, so at most one treasure matches.
        for (const TreasureRoom::Buried& treasure : m_feature.treasuresOf(seat.cards()[position.card], position.card)) {
            if (treasure.row == position.row && treasure.column == position.column)
                digUp(seat, treasure);
        }
    }

private:
    static void tell(const Seat& seat, MsgTreasureEvent::Kind kind, const TreasureRoom::Buried& treasure)
    {
        MsgTreasureEvent event;
        event.kind = kind;
        event.treasures = {treasure};
        seat.player().send(event);
    }

    static void digUp(Seat& seat, const TreasureRoom::Buried& treasure)
    {
        // Only coins are reported as PaidOut; experience and boosts go into the winnings without a
        // message from here.
        switch (static_cast<TreasureRoom::Kind>(treasure.rewardType)) {
        case TreasureRoom::Kind::Coins:
            seat.winnings().coins += treasure.amount;
            tell(seat, MsgTreasureEvent::Kind::PaidOut, treasure);
            break;
        case TreasureRoom::Kind::Experience: seat.winnings().experience += treasure.amount; break;
        case TreasureRoom::Kind::Boost: seat.winnings().boosts += treasure.amount; break;
        }
    }

    const TreasureRoom& m_feature;
};

}  // namespace

TreasureRoom::TreasureRoom(World& world) : Feature(world), m_settings(world.rules().read<Settings>("treasureRoom"))
{
    // Strictly fewer than the cells, because the centre holds no treasure. This keeps the index
    // into the shuffled cells in range.
    world.rules().require(std::ssize(m_settings.onEachCard) < Card::kCells,
                          "treasureRoom.onEachCard does not fit on a card");
    world.feature<Bingo>().setRules(RoomType::Treasure, [this] { return std::make_unique<TreasureRules>(*this); });
}

std::vector<TreasureRoom::Buried> TreasureRoom::treasuresOf(const Card& card, int32_t index) const
{
    std::vector<int32_t> cells;
    for (int32_t cell = 0; cell < Card::kCells; ++cell) {
        if (cell != Card::kCenter)
            cells.push_back(cell);
    }
    secretsOf(card).shuffle(cells);

    std::vector<Buried> buried;
    for (const Treasure& treasure : m_settings.onEachCard) {
        // The count so far picks the next shuffled cell, so no two treasures share one. With a
        // side of 5, cell 13 is row 2, column 3.
        const int32_t cell = cells[buried.size()];
        buried.push_back(
            {index, cell / Card::kSide, cell % Card::kSide, static_cast<int32_t>(treasure.kind), treasure.amount, 0});
    }
    return buried;
}

}  // namespace server

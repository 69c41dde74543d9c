#pragma once

#include "protocol/CardPos.h"
#include "server/bingo/BingoEvents.h"
#include "server/bingo/Card.h"

#include <algorithm>
#include <vector>

namespace server {

class Room;

/// What a player has paid for cards whose round has not been settled. It is given back if that never happens.
struct OpenStake {
    static constexpr std::string_view kKey = "openStake";

    Reward price;

    void fields(auto& io) { io("price", price); }
};

/// A person's place in a room, and their cards in its round. It lasts until they leave: do not keep a pointer to it.
class Seat {
public:
    Seat(Room& room, Player& player) : m_room(room), m_player(player) {}

    Room& room() const { return m_room; }
    Player& player() const { return m_player; }

    /// The cards paid for the next round.
    int32_t cardsReserved() const { return m_reserved; }
    void reserve(int32_t cards, const Reward& pricePaid);

    /// From the start of a round with cards until the player's part in it is settled.
    bool isPlaying() const { return !m_cards.empty(); }
    const std::vector<Card>& cards() const { return m_cards; }
    /// Those won, ascending.
    std::vector<int32_t> ranks() const;
    /// What a bingo of this rank pays here.
    int32_t coinsForRank(int32_t rank) const;
    Winnings& winnings() { return m_winnings; }
    /// Whether the position names a cell of a card that the player holds.
    bool holds(const _ST_CARD_POS& position) const;
    /// The cells that can still be daubed, whether or not their balls are drawn.
    std::vector<_ST_CARD_POS> openCells() const;

    /// Daubs for the player, ball or no ball. False when the cell is not open.
    bool daubAutomatically(const _ST_CARD_POS& position) { return daub(position, true); }
    /// Makes the card a winner, whatever is daubed. False when it is out of play or no bingo is left.
    bool win(int32_t index, bool byBoost = false);

    // The two halves of `RoomRules::announceRound`

    void sendCards() const;
    void sendStart() const;

    // For the room

    void onDaubRequest(const _ST_CARD_POS& position);
    void onClaim(int32_t index);
    /// Turns the reserved cards into these, and starts the player's round.
    void start(std::vector<Card> cards);
    /// Tells a restarted client of its round so far.
    void resume();
    bool hasCardInPlay() const { return std::ranges::any_of(m_cards, &Card::isPlaying); }
    /// Pays the winnings and ends the player's round. One who is leaving is not shown the result.
    void settle(bool showResult);
    /// Gives back the price of cards that will not be played.
    void cancelReservation();

private:
    bool isOpen(const _ST_CARD_POS& position) const;
    bool daub(const _ST_CARD_POS& position, bool automatic);
    void sendVerdict(int32_t index) const;
    void sendResult() const;

    Room& m_room;
    Player& m_player;
    int32_t m_reserved = 0;
    std::vector<Card> m_cards;
    Winnings m_winnings;
};

}  // namespace server

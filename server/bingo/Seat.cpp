/*
 * Runs one player's part in a room, from reserved cards through daubs and claims to the payout.
 * Requests from the client and actions by boosts meet in `daub` and `win`, which change the cards,
 * tell the client and publish events. Gains collect in the winnings and are paid only by `settle`.
 * The cards double as the sign that a round is on, so they are set first at the start and cleared
 * last at the end.
 */
#include "server/bingo/Seat.h"

#include "protocol/RoundMessages.h"
#include "server/bingo/Room.h"
#include "server/features/Levels.h"

namespace server {
namespace {

constexpr uint32_t kRefused = 1;

/// The first rank gets the most, the last the least.
int32_t prizeForRank(const RoomListing::Range& range, int32_t rank, int32_t ranks)
{
    // Prizes fall in even steps, with integer division. For a range of 20 to 100 and five ranks,
    // rank 3 gets 100 - 80 * 2 / 4 = 60. The lower bound of 1 avoids dividing by zero when there
    // is a single rank, which then gets the maximum.
    return range.max - (range.max - range.min) * (rank - 1) / std::max(ranks - 1, 1);
}

}  // namespace

// Replaces an earlier reservation rather than adding to it. The price is kept in the player's
// state, not in the seat, until it is refunded or the round is settled.
void Seat::reserve(int32_t cards, const Reward& pricePaid)
{
    m_reserved = cards;
    m_player.edit<OpenStake>().price = pricePaid;
}

void Seat::cancelReservation()
{
    // Zeroing the count first makes a second call do nothing. `start` zeroes it too, so cards
    // already in play are not refunded here.
    if (std::exchange(m_reserved, 0) > 0)
        m_player.pay(std::exchange(m_player.edit<OpenStake>().price, {}));
}

std::vector<int32_t> Seat::ranks() const
{
    std::vector<int32_t> won;
    for (const Card& card : m_cards) {
        if (card.state == Card::State::Won)
            won.push_back(card.rank);
    }
    // The cards are in the order they were dealt, which says nothing about rank.
    std::ranges::sort(won);
    return won;
}

int32_t Seat::coinsForRank(int32_t rank) const
{
    return prizeForRank(m_room.listing().coins, rank, m_room.settings().bingos);
}

// Positions can come straight from a client, so this must pass before one is used as an index.
bool Seat::holds(const _ST_CARD_POS& position) const
{
    const auto onCard = [](int32_t line) { return line >= 0 && line < Card::kSide; };
    return position.card >= 0 && position.card < std::ssize(m_cards) && onCard(position.row) && onCard(position.column);
}

bool Seat::isOpen(const _ST_CARD_POS& position) const
{
    if (!holds(position))
        return false;
    const Card& card = m_cards[position.card];
    const int32_t cell = Card::cellAt(position.row, position.column);
    return card.isPlaying() && card.isOpen(cell) && m_room.rules().mayDaub(position.card, cell);
}

std::vector<_ST_CARD_POS> Seat::openCells() const
{
    std::vector<_ST_CARD_POS> cells;
    for (int32_t index = 0; index < std::ssize(m_cards); ++index) {
        for (int32_t cell = 0; cell < Card::kCells; ++cell) {
            // The split must undo Card::cellAt. With five cells to a side, cell 13 is row 2,
            // column 3.
            if (const _ST_CARD_POS position{index, cell / Card::kSide, cell % Card::kSide}; isOpen(position))
                cells.push_back(position);
        }
    }
    return cells;
}

void Seat::start(std::vector<Card> cards)
{
    // The cards are no longer a reservation, but the stake stays open until `settle`.
    m_reserved = 0;
    m_cards = std::move(cards);
    m_winnings = {};
    // The cards must be in place by now, because sendCards reads them. The event follows the
    // announcement, so messages its observers send about cells reach a client that has been told
    // of its cards.
    m_room.rules().announceRound(*this);
    m_room.world().publish(RoundStarted{m_player, m_room.id(), static_cast<int32_t>(m_cards.size())});
}

void Seat::sendCards() const
{
    MsgCardInfo info;
    for (const Card& card : m_cards)
        info.cards.push_back({card.numbers});
    m_player.send(info);
}

void Seat::sendStart() const
{
    m_player.send(MsgGameStart::of(static_cast<uint64_t>(m_player.id()), m_room.settings().bingos));
}

// Rebuilds the client's picture in the order it first arose: cards and start, the history, then
// each card's daubs and its verdict. The closing event lets features add their own part, such as
// the marks of BoostRounds.
void Seat::resume()
{
    m_room.rules().announceRound(*this);
    m_room.sendHistory(*this);
    for (int32_t index = 0; index < std::ssize(m_cards); ++index) {
        for (int32_t cell = 0; cell < Card::kCells; ++cell) {
            // Experience is sent as 0 because the daub was credited when it was made; a replay
            // changes no winnings.
            if (m_cards[index].daubed[cell])
                m_player.send(MsgMarkNumberAck::of(0, index, cell / Card::kSide, cell % Card::kSide, 0, 1));
        }
        if (!m_cards[index].isPlaying())
            sendVerdict(index);
    }
    m_room.world().publish(RoundResumed{m_player, m_room.id()});
}

void Seat::onDaubRequest(const _ST_CARD_POS& position)
{
    // `holds` has to come first, as it guards the indexing after it. The drawn ball is demanded
    // only here, so automatic daubs can go ahead of the calls.
    const bool called =
        holds(position) && m_room.isDrawn(m_cards[position.card].numbers[Card::cellAt(position.row, position.column)]);
    if (!called || !daub(position, false))
        m_player.send(MsgMarkNumberAck::of(kRefused, position.card, position.row, position.column, 0, 0));
}

bool Seat::daub(const _ST_CARD_POS& position, bool automatic)
{
    if (!isOpen(position))
        return false;
    const auto [index, row, column] = position;
    // Set before anything is published, so that observers see the cell as daubed and the test for
    // a bingo includes it.
    m_cards[index].daubed.set(static_cast<size_t>(Card::cellAt(row, column)));

    int32_t experience = m_room.settings().daubExperience;
    m_room.world().publish(DaubScored{*this, experience});
    m_winnings.experience += experience;
    m_player.send(MsgMarkNumberAck::of(0, index, row, column, experience, automatic));

    RoomRules& rules = m_room.rules();
    rules.onDaubed(*this, position);
    m_room.world().publish(CellDaubed{m_player, m_room.id(), index, row, column, automatic});
    // This comes after the event because an observer may already have won the card through a
    // boost. `win` then finds it out of play and does not count it twice.
    if (rules.winsUnasked() && rules.isBingo(m_cards[index], index))
        win(index);
    return true;
}

void Seat::onClaim(int32_t index)
{
    // A claim can cross the end of the round, or a boost's bingo, on the wire.
    if (!holds({index, 0, 0}) || !m_cards[index].isPlaying())
        return;
    if (m_room.rules().isBingo(m_cards[index], index)) {
        win(index);
    } else {
        // A wrong claim costs the card: it is out of play and takes no more daubs.
        m_cards[index].state = Card::State::Lost;
        sendVerdict(index);
    }
}

// Does not test the pattern; callers that need a real bingo check it first. A second win on the
// same card is refused, so it cannot take two ranks.
bool Seat::win(int32_t index, bool byBoost)
{
    if (!holds({index, 0, 0}) || !m_cards[index].isPlaying() || m_room.bingosLeft() == 0)
        return false;
    // Read before recordBingo is called, so that this bingo is not yet among those recorded.
    const int32_t rank = m_room.nextRank();
    Card& card = m_cards[index];
    card.state = Card::State::Won;
    card.rank = rank;
    card.wonByBoost = byBoost;

    const RoomListing& listing = m_room.listing();
    m_winnings.coins += coinsForRank(rank);
    m_winnings.cash += prizeForRank(listing.cash, rank, m_room.settings().bingos);
    m_winnings.experience += listing.experience;

    // The verdict reads state, rank and boost flag from the card, so those must be set by now.
    sendVerdict(index);
    m_room.recordBingo(m_player.id(), byBoost);
    m_room.rules().onBingo(*this, index);
    m_room.world().publish(BingoWon{m_player, m_room.id(), index, rank});
    return true;
}

void Seat::sendVerdict(int32_t index) const
{
    const Card& card = m_cards[index];
    m_player.send(
        MsgBingoAck::of(index, card.state == Card::State::Won ? 0 : kRefused, 0, 0, card.rank, card.wonByBoost));
}

// The order matters. The rules' hook and PayOutDue may still add to the winnings, so both precede
// the payments. RoundOver observers and the result still need the cards, so these are cleared at
// the very end.
void Seat::settle(bool showResult)
{
    World& world = m_room.world();
    m_room.rules().onRoundEnding(*this);
    world.publish(PayOutDue{*this, m_winnings});

    // The price now counts as spent; left in place, it would still stand as a stake to be given
    // back.
    m_player.edit<OpenStake>().price = {};
    world.feature<Levels>().addExperience(m_player, m_winnings.experience);
    m_player.pay(Reward::coins(m_winnings.coins));
    m_player.pay(Reward::cash(m_winnings.cash));
    m_player.pay(Reward{RewardType::Boost, 0, m_winnings.boosts});
    world.publish(RoundOver{m_player, m_room.id(), static_cast<int32_t>(m_cards.size()),
                            static_cast<int32_t>(ranks().size()), m_winnings.coins, m_winnings.cash});
    if (showResult)
        sendResult();
    m_cards.clear();
}

void Seat::sendResult() const
{
    MsgGameOver result;
    result.bingoRanks = ranks();
    result.bingoCount = static_cast<int32_t>(result.bingoRanks.size());
    result.cardRewardPicks = m_winnings.picks;
    result.coinsWon = static_cast<int32_t>(m_winnings.coins);
    result.cashWon = m_winnings.cash;
    result.boostsWon = m_winnings.boosts;
    result.boxRewardCount = m_winnings.chests;
    result.boxCost = m_room.settings().chestCost;
    result.easterEggs = m_winnings.eggs;

    // The summary holds the winnings back from the totals, so the totals must include them by then.
    m_player.sendBalance();
    m_player.send(result);
}

}  // namespace server

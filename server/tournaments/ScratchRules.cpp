/*
 * Runs a scratch round for each seated player, with the tournament as the keeper of power and
 * scores. `announceRound` starts a play in `m_plays`, keyed by player; `onDaubed` and `onTick`
 * then work on that play until `onRoundEnding` drops it. The hidden pairs are drawn once at the
 * start, while the events are drawn one by one as their times pass. Points go to the tournament's
 * board and are told to the client in the same step.
 */
#include "server/tournaments/ScratchRules.h"

#include "protocol/BingoPatterns.h"
#include "server/bingo/Room.h"
#include "server/tournaments/ScratchTournament.h"

namespace server {
namespace {

constexpr int32_t kCardsPerPlay = 4;

}  // namespace

// The centre is a number like any other, which the lines through it need and the corners do not.
bool ScratchRules::isBingo(const Card& card, int32_t) const
{
    const auto isScratched = [&](const auto& line) {
        return std::ranges::all_of(line, [&](int32_t cell) { return card.daubed[cell]; });
    };
    return std::ranges::any_of(kBingoPatterns, isScratched) || card.covers(kBingoPatterns.back());
}

// The power is only set aside until the round starts, so a play that never happens costs nothing.
std::optional<Reward> ScratchRules::charge(Seat& seat, int32_t cards)
{
    // `powerOf` already leaves out a power set aside for cards bought earlier, so a player with
    // one power cannot buy twice for it. An empty Reward accepts the purchase without a price, and
    // nullopt refuses it.
    const bool allowed = cards == kCardsPerPlay && m_tournament.powerOf(seat.player()) > 0;
    return allowed ? std::optional(Reward{}) : std::nullopt;
}

void ScratchRules::onCardsBought(Seat& seat)
{
    seat.player().send(MsgScratchState::of(m_tournament.powerOf(seat.player())));
}

void ScratchRules::announceRound(Seat& seat)
{
    Player& player = seat.player();
    // A play that is already there means this round was announced before, so no second power is
    // taken and the same pairs are sent again.
    if (m_plays.contains(&player))
        m_tournament.sendInfo(player);  // A restarted client has forgotten the times of the events.
    else
        m_plays[&player] = startPlay(seat);

    RoomRules::announceRound(seat);
    const Play& play = m_plays[&player];
    player.send(play.hidden);
    // Events that fired before a restart are sent again, since the client needs them to show the
    // marked cells. A new play has none.
    for (const MsgScratchEvent& event : play.events)
        player.send(event);
}

ScratchRules::Play ScratchRules::startPlay(Seat& seat) const
{
    // Here the power that was set aside is really taken. If this is the player's first step of a
    // new day, `addPower` refills first: with a maximum of 5 and 2 left, the round leaves 4.
    m_tournament.addPower(seat.player(), -1);
    const auto& settings = m_tournament.settings();
    Random& random = seat.room().world().random();
    Play play;
    play.startedAt = seat.room().world().seconds();
    for (int32_t card = 0; card < std::ssize(seat.cards()); ++card) {
        // The first rows of the shuffled list are all different, so two pairs on one card cannot
        // share a cell.
        std::array rows{0, 1, 2, 3, 4};
        random.shuffle(rows);
        for (const int32_t row : std::span(rows).first(static_cast<size_t>(settings.rangesPerCard))) {
            // The pair's second cell is one column to the right. On a side of 5 the first column
            // is at most 3, which keeps the second within the row.
            const int32_t column = random.between(0, Card::kSide - 2);
            play.hidden.ranges.push_back(
                {card, random.pick(settings.hiddenRewards).toWire(), 0, {{row, column}, {row, column + 1}}});
        }
    }
    return play;
}

bool ScratchRules::Play::isMarked(const _ST_CARD_POS& position) const
{
    return std::ranges::any_of(events,
                               [&](const MsgScratchEvent& event) { return std::ranges::count(event.cells, position); });
}

void ScratchRules::onDaubed(Seat& seat, const _ST_CARD_POS& position)
{
    const Play& play = m_plays[&seat.player()];
    const auto isThisCell = [&](const _ST_POS& cell) {
        return cell.row == position.row && cell.column == position.column;
    };
    const auto isDaubed = [&](const _ST_POS& cell) {
        return seat.cards()[position.card].daubed[Card::cellAt(cell.row, cell.column)];
    };
    // The card must already show this daub, or the second cell of a pair would not complete it.
    // Asking for the daubed cell in the pair keeps a pair opened earlier from paying again when
    // some other cell is daubed.
    for (const Range& range : play.hidden.ranges) {
        if (range.card == position.card && std::ranges::any_of(range.cells, isThisCell) &&
            std::ranges::all_of(range.cells, isDaubed))
            uncover(seat, range);
    }
    // This comes on top of a pair's reward, so one daub can earn both. The event must have fired
    // before the daub.
    if (play.isMarked(position))
        score(seat.player(), m_tournament.settings().eventScore);
}

void ScratchRules::uncover(Seat& seat, const Range& range) const
{
    Player& player = seat.player();
    const int32_t points = m_tournament.settings().rangeScore;
    const _ST_POS& first = range.cells.front();
    const auto [type, id, count] = range.reward;
    // The points skip `score` because the reward message below carries them itself.
    m_tournament.addScore(player, points);
    player.send(MsgScratchCardReward::of(type, count, id, points, range.card, first.row, first.column));
    player.pay(Reward{type, id, count});
}

void ScratchRules::onBingo(Seat& seat, int32_t)
{
    score(seat.player(), m_tournament.settings().bingoScore);
}

// Bingos and marked cells both come through here and give the client the same kind of message.
void ScratchRules::score(Player& player, int32_t points) const
{
    m_tournament.addScore(player, points);
    player.send(MsgScratchBingoReward::of(points));
}

void ScratchRules::onTick(Seat& seat)
{
    Play& play = m_plays[&seat.player()];
    World& world = seat.room().world();
    const std::vector<int32_t>& times = m_tournament.settings().eventSeconds;
    // The number of fired events is also the index of the next time, so the size is checked first.
    // With times 10 and 30 and one event fired, this waits until 30 seconds after the start. One
    // call fires at most one event.
    if (play.events.size() == times.size() || world.seconds() < play.startedAt + times[play.events.size()])
        return;

    // One cell on each card.
    std::vector<_ST_CARD_POS> open = seat.openCells();
    world.random().shuffle(open);
    MsgScratchEvent event;
    // After the shuffle, the first open and unmarked cell met on a card is a random one. A card
    // without such a cell is left out.
    for (const _ST_CARD_POS& cell : open) {
        if (!play.isMarked(cell) && std::ranges::count(event.cells, cell.card, &_ST_CARD_POS::card) == 0)
            event.cells.push_back(cell);
    }
    // Storing the event is what marks its cells and moves on to the next time, even when it holds
    // no cells.
    seat.player().send(play.events.emplace_back(std::move(event)));
}

void ScratchRules::onRoundEnding(Seat& seat)
{
    m_plays.erase(&seat.player());
}

}  // namespace server

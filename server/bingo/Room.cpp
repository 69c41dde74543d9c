/*
 * Runs one room as a cycle of count-down and round, driven by `tick`. `m_due` serves both phases:
 * it is the start time during the count-down and the time of the next draw during the round. Balls
 * move from the shuffled drum to the drawn list, bots daub them at once, and every bingo adds a
 * winner, which fixes both the next rank and how many bingos are left. When the round ends, seats
 * still playing are settled before a public room counts down again or a match empties itself.
 */
#include "server/bingo/Room.h"

#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"

#include <cmath>

namespace server {
namespace {

/// Bots call this long before the next draw, so that a person who is quick comes first.
constexpr double kBotCallLead = 0.75;

MsgPlayerList::stInfo entryOf(const Player& player)
{
    return {static_cast<uint64_t>(player.id()), player.profile().headId};
}

MsgPlayerList newsOf(const Player& player, MsgPlayerList::Kind kind)
{
    MsgPlayerList news;
    news.kind = kind;
    news.value = static_cast<uint64_t>(player.id());
    news.players = {entryOf(player)};
    return news;
}

MsgShowNumber ballsMessage(std::span<const uint8_t> numbers)
{
    MsgShowNumber message;
    for (const uint8_t number : numbers)
        message.balls.push_back({number, 0});
    return message;
}

}  // namespace

Room::Room(World& world, RoomListing listing, RoomSettings settings, std::unique_ptr<RoomRules> rules, Kind kind)
    : m_world(world), m_listing(listing), m_settings(settings), m_rules(std::move(rules)), m_kind(kind)
{
    seatBots();
}

void Room::seatBots()
{
    for (const Bot& bot : m_world.bots())
        m_bots.push_back({&bot, {}});
    m_world.random().shuffle(m_bots);
    // The smaller size is taken because growing the list would add seats with a null bot, which
    // `welcome` would dereference.
    m_bots.resize(std::min(m_bots.size(), static_cast<size_t>(m_settings.bots)));
}

Seat* Room::findSeat(const Player& player)
{
    const auto found = std::ranges::find_if(m_seats, [&](const Seat& seat) { return &seat.player() == &player; });
    return found != m_seats.end() ? &*found : nullptr;
}

Seat& Room::addSeat(Player& player)
{
    // An empty room does not tick, so it may still hold a round or a deadline from when its last
    // person left. The first to arrive starts it afresh.
    if (m_seats.empty()) {
        m_running = false;
        m_winners.clear();
        m_due = m_world.seconds() + m_settings.countDown;
    }
    sendToOthers(player, newsOf(player, MsgPlayerList::Kind::Arrived));
    return m_seats.emplace_back(*this, player);
}

void Room::welcome(Seat& seat, bool showRules)
{
    Player& player = seat.player();
    player.send(
        MsgEnterRoomAck::of(0, m_settings.cardPrice, secondsToStart(), bingosLeft(), id(), m_listing.type, showRules));

    MsgPlayerList list;
    for (const Seat& other : m_seats)
        list.players.push_back(entryOf(other.player()));
    for (const BotSeat& other : m_bots)
        list.players.push_back({static_cast<uint64_t>(other.bot->id), other.bot->headId});
    player.send(list);
    m_world.publish(RoomEntered{player, id()});
}

void Room::removeSeat(const Seat& leaving)
{
    Player& player = leaving.player();
    // From here on `player` is used and not `leaving`, which refers to an element that the removal
    // below destroys.
    Seat& seat = *findSeat(player);
    seat.cancelReservation();
    if (seat.isPlaying())
        seat.settle(false);
    m_seats.remove_if([&](const Seat& other) { return &other.player() == &player; });
    sendToOthers(player, newsOf(player, MsgPlayerList::Kind::Left));
}

void Room::sendToOthers(const Player& sender, const IMsg& message)
{
    for (const Seat& seat : m_seats) {
        if (&seat.player() != &sender)
            seat.player().send(message);
    }
}

void Room::tick()
{
    if (m_seats.empty())
        return;
    // A match has no count-down; whoever opened it calls `startRound`.
    if (m_running)
        tickRound();
    else if (!isMatch())
        tickCountDown();
}

void Room::tickCountDown()
{
    // The comparison keeps this from restarting the count-down on each tick. With a short one of
    // 10, 10.2 seconds left reads as 11 and is cut to 10, which then no longer passes.
    if (isEveryoneReady() && secondsToStart() > m_settings.shortCountDown)
        setCountDown(m_settings.shortCountDown);
    if (!m_held && m_world.seconds() >= m_due)
        startRound();
}

void Room::setCountDown(int32_t seconds)
{
    m_due = m_world.seconds() + seconds;
    broadcastState();
}

void Room::startRound()
{
    // This is set before the state is broadcast, so that clients are told of a running round
    // before any seat starts.
    m_running = true;
    m_due = m_world.seconds() + m_settings.firstDraw;
    m_drum = m_rules->balls();
    m_world.random().shuffle(m_drum);
    m_drawn.clear();
    m_winners.clear();
    for (BotSeat& bot : m_bots)
        bot.cards = deal(m_settings.cardsPerBot, false);

    broadcastState();
    for (Seat& seat : m_seats) {
        // Whoever has reserved no cards stays in the room and watches.
        if (seat.cardsReserved() > 0)
            seat.start(deal(seat.cardsReserved(), true));
    }
}

std::vector<Card> Room::deal(int32_t count, bool mayBeStacked)
{
    std::vector<Card> cards(static_cast<size_t>(count));
    for (Card& card : cards) {
        // Stacked cards are used up by people only; bots are dealt theirs with `mayBeStacked`
        // false.
        if (mayBeStacked && !m_stackedCards.empty()) {
            card.numbers = m_stackedCards.front();
            m_stackedCards.pop_front();
        } else {
            card.numbers = m_rules->dealCard(m_world.random());
        }
    }
    return cards;
}

void Room::tickRound()
{
    for (Seat& seat : m_seats) {
        if (seat.isPlaying())
            m_rules->onTick(seat);
    }
    // This is read before settling, which may end the last player's round. If so, the room's round
    // ends in this tick; if nobody played to begin with, it runs on until everyone present has
    // cards for the next.
    const bool hadPlayers = isAnyonePlaying();
    settleFinishedSeats();
    // The bots play on only for people who are content to watch them.
    if (bingosLeft() == 0 || m_rules->isDecided() || (!isAnyonePlaying() && (hadPlayers || isEveryoneReady())))
        return endRound();
    // Holding stops calls and draws only. Finished seats are still settled, and a decided round
    // still ends.
    if (m_held)
        return;

    const double now = m_world.seconds();
    // With a draw every 3.5 seconds, bots may call from 2.75 seconds after the last one. They may
    // take the last bingo, hence the second look at `bingosLeft` below; the next tick then ends
    // the round.
    if (now >= m_due - kBotCallLead)
        letBotsCall();
    if (now < m_due || bingosLeft() == 0)
        return;
    // The drum is looked at only once the draw is due, so players get the full interval after the
    // last balls too.
    if (m_drum.empty())
        endRound();
    else
        drawNext();
}

void Room::settleFinishedSeats()
{
    for (Seat& seat : m_seats) {
        if (seat.isPlaying() && !seat.hasCardInPlay())
            seat.settle(true);
    }
}

void Room::drawNext()
{
    // The last draw may be short: with 3 balls per draw and 2 in the drum, it takes 2.
    const auto count = std::min<ptrdiff_t>(m_rules->ballsPerDraw(), std::ssize(m_drum));
    // The balls are copied because `draw` erases from the drum while it reads them.
    draw(std::vector(m_drum.end() - count, m_drum.end()));
}

void Room::draw(std::span<const uint8_t> numbers)
{
    const size_t first = m_drawn.size();
    for (const uint8_t number : numbers) {
        // Erasing first also drops a ball named twice, since the second time it is no longer in
        // the drum.
        if (std::erase(m_drum, number) > 0)
            m_drawn.push_back(number);
    }
    m_due = m_world.seconds() + m_settings.drawInterval;
    const auto fresh = std::span(m_drawn).subspan(first);
    if (fresh.empty())
        return;

    for (const Seat& seat : m_seats)
        seat.player().send(ballsMessage(fresh));
    for (BotSeat& bot : m_bots) {
        for (Card& card : bot.cards) {
            for (const uint8_t number : fresh) {
                if (const auto cell = card.find(number))
                    card.daubed.set(static_cast<size_t>(*cell));
            }
        }
    }
}

void Room::letBotsCall()
{
    for (BotSeat& bot : m_bots) {
        for (int32_t index = 0; index < std::ssize(bot.cards); ++index) {
            // `bingosLeft` is asked again for each card, as every call recorded here lowers it. A
            // card marked as won cannot call twice.
            if (Card& card = bot.cards[index]; bingosLeft() > 0 && card.isPlaying() && m_rules->isBingo(card, index)) {
                card.state = Card::State::Won;
                recordBingo(bot.bot->id, false);
            }
        }
    }
}

void Room::forceBotBingo()
{
    // The bots take turns by the number of winners: with 3 bots and 4 winners, 4 % 3 picks index
    // 1.
    if (!m_bots.empty() && bingosLeft() > 0)
        recordBingo(m_bots[m_winners.size() % m_bots.size()].bot->id, false);
}

void Room::recordBingo(int64_t playerId, bool byBoost)
{
    // The rank is taken before the winner is added: after two winners it is 3, and asking later
    // would give 4.
    const int32_t rank = nextRank();
    m_winners.push_back({playerId, byBoost});
    for (Seat& seat : m_seats) {
        if (seat.isPlaying() && seat.player().id() != playerId)
            m_rules->announceRival(seat, playerId, rank, byBoost);
    }
    broadcastState();
}

void Room::sendHistory(Seat& seat)
{
    if (!m_drawn.empty())
        seat.player().send(ballsMessage(m_drawn));
    // The rank also advances past the player's own bingos, so rivals keep their true places. If
    // the player came second, the others are announced as 1 and 3.
    for (int32_t rank = 1; const Winner& winner : m_winners) {
        if (winner.playerId != seat.player().id())
            m_rules->announceRival(seat, winner.playerId, rank, winner.byBoost);
        ++rank;
    }
    sendState(seat);
}

void Room::endRound()
{
    for (Seat& seat : m_seats) {
        if (seat.isPlaying())
            seat.settle(true);
    }
    m_running = false;
    m_winners.clear();
    // The emptied room is removed by `Bingo::onTick`, and no one is told that the others left.
    if (isMatch())
        return m_seats.clear();

    // A seat was kept for its absent player only in case they came back to this round.
    for (auto seat = m_seats.begin(); seat != m_seats.end();) {
        // The iterator moves on before the seat is removed, because removal invalidates it.
        if (const Seat& kept = *seat++; !kept.player().isOnline())
            removeSeat(kept);
    }
    setCountDown(isEveryoneReady() ? m_settings.shortCountDown : m_settings.countDown);
}

bool Room::isEveryoneReady() const
{
    // This is true for an empty room as well. `tick` returns before asking then, and the next
    // arrival sets the full count-down anyway.
    return std::ranges::all_of(m_seats, [](const Seat& seat) { return seat.cardsReserved() > 0; });
}

// To the client, 0 means that a round is running.
int32_t Room::secondsToStart() const
{
    // Rounding up and the floor of 1 keep a count-down from ever reading 0: 0.2 seconds left, or a
    // start already overdue, is sent as 1.
    return m_running ? 0 : std::max(1, static_cast<int32_t>(std::ceil(m_due - m_world.seconds())));
}

void Room::sendState(const Seat& seat) const
{
    using State = MsgRoomState::State;
    seat.player().send(
        MsgRoomState::of(0, m_running ? State::Running : State::CountDown, secondsToStart(), bingosLeft()));
}

void Room::broadcastState() const
{
    for (const Seat& seat : m_seats)
        sendState(seat);
}

}  // namespace server

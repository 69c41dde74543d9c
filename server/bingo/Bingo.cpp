/*
 * Seats players in public rooms and private matches, and turns client messages into calls on their
 * seats. Each request looks its seat up afresh by searching the open rooms, so a player must never
 * sit in two; entering therefore unseats first. Public rooms are opened on first use and then
 * kept, while a match goes once its last seat is gone. Rooms live in a list because seats refer
 * back to their room and its address must not move.
 */
#include "server/bingo/Bingo.h"

#include "base/Format.h"
#include "protocol/PlayerMessages.h"
#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"

namespace server {
namespace {

constexpr uint32_t kRefused = 1;
constexpr uint32_t kCannotPay = 2;
constexpr uint8_t kBetAccepted = 1;

}  // namespace

Bingo::Bingo(World& world) : Feature(world), m_settings(world.rules().read<decltype(m_settings)>("bingoRooms"))
{
    for (const auto& [id, room] : m_settings) {
        world.rules().require(room.cardPrice >= 0 && room.chestCost >= 0 && room.bots >= 0 && room.cardsPerBot >= 0,
                              strformat("bingoRooms.%d has a negative price or count", id));
        // The shorter count-down may only bring the start forward, never push it back. With no
        // bingos to win, a round would end on its first tick.
        world.rules().require(
            room.bingos > 0 && room.shortCountDown > 0 && room.countDown >= room.shortCountDown,
            strformat("bingoRooms.%d needs bingos, and a count-down no shorter than its short one", id));
    }
    // The factories are kept by type, so a later call for the same type replaces the earlier one.
    setRules(RoomType::Mega, [] { return std::make_unique<MegaRules>(); });
    setRules(RoomType::NineGrid, [] { return std::make_unique<NineGridRules>(); });

    handle(&Bingo::onEnter);
    handle(&Bingo::onLeave);
    handle(&Bingo::onBuy);
    handle(&Bingo::onBet);
    handle(&Bingo::onDaub);
    handle(&Bingo::onClaim);
    handle(&Bingo::onTalk);
}

void Bingo::onLogin(Player& player)
{
    Seat* seat = seatOf(player);
    if (!seat)
        return refundLostRound(player);
    // A seat that outlived the logout is described to the new client before its round resumes.
    seat->room().welcome(*seat, false);
    seat->resume();
}

// The server stopped before the round that the player had paid for was settled.
void Bingo::refundLostRound(Player& player)
{
    if (player.state<OpenStake>().price.count == 0)
        return;
    // The stake is emptied as it is read, so the next login finds a count of 0 and pays nothing.
    const Reward price = std::exchange(player.edit<OpenStake>().price, {});
    player.pay(price);
    if (price.type == RewardType::Cash)
        player.send(MsgDisConnectionCompensate::of(static_cast<int32_t>(price.count), 0));
}

void Bingo::onLogout(Player& player, LogoutReason)
{
    // Whoever is in a public round keeps the seat to its end, and can come back to it.
    if (const Seat* seat = seatOf(player); seat && (!seat->isPlaying() || seat->room().isMatch()))
        unseat(player);
}

void Bingo::onTick()
{
    // Matches are swept only after the loop, since a tick can end a round and empty its match
    // while the list is being walked.
    for (Room& open : m_rooms)
        open.tick();
    m_rooms.remove_if([](Room& open) { return open.isMatch() && open.seats().empty(); });
}

Room& Bingo::room(int32_t roomId)
{
    // A match carries the id of the listed room it copies, so the id alone could find somebody's
    // private game.
    const auto found =
        std::ranges::find_if(m_rooms, [&](const Room& open) { return open.id() == roomId && !open.isMatch(); });
    if (found != m_rooms.end())
        return *found;
    // The id must be a listed one, because the result is used unchecked. `onEnter` looks it up
    // before coming here.
    const RoomListing& listing = *world().feature<Lobby>().findRoom(roomId);
    return m_rooms.emplace_back(world(), listing, settingsOf(roomId), makeRules(listing.type), Room::Kind::Public);
}

Room& Bingo::openMatch(int32_t roomId, std::unique_ptr<RoomRules> rules)
{
    const RoomListing& listing = *world().feature<Lobby>().findRoom(roomId);
    return m_rooms.emplace_back(world(), listing, settingsOf(roomId), std::move(rules), Room::Kind::Match);
}

RoomSettings Bingo::settingsOf(int32_t roomId) const
{
    // A room that the rules do not mention gets the defaults, such as a card price of 5 and 10
    // bingos to a round.
    const auto found = m_settings.find(roomId);
    return found != m_settings.end() ? found->second : RoomSettings{};
}

std::unique_ptr<RoomRules> Bingo::makeRules(RoomType type) const
{
    const auto factory = m_factories.find(type);
    return factory != m_factories.end() ? factory->second() : std::make_unique<RoomRules>();
}

Seat* Bingo::seatOf(const Player& player)
{
    for (Room& open : m_rooms) {
        if (Seat* seat = open.findSeat(player))
            return seat;
    }
    return nullptr;
}

void Bingo::unseat(Player& player)
{
    if (const Seat* seat = seatOf(player))
        seat->room().removeSeat(*seat);
}

void Bingo::onEnter(Player& player, const MsgEnterRoom& request)
{
    const RoomListing* listing = world().feature<Lobby>().findRoom(request.roomId);
    // A refusal returns before `unseat`, so a player who asks for a locked room keeps the seat
    // they have.
    if (!listing || listing->type == RoomType::Duel || !Lobby::isUnlocked(player, *listing)) {
        MsgEnterRoomAck refusal;
        refusal.result = kRefused;
        refusal.roomId = request.roomId;
        return player.send(refusal);
    }
    // This holds for re-entering the same room too: the old seat is settled and a new one added.
    unseat(player);
    // `second` is true only when the id was not in the set yet, so the rules are shown on the
    // first visit alone.
    const bool firstVisit = player.edit<RoomsVisited>().ids.insert(listing->id).second;
    Room& entered = room(listing->id);
    entered.welcome(entered.addSeat(player), firstVisit);
}

void Bingo::onLeave(Player& player, const MsgLeaveRoom& request)
{
    // Leaving can refund or pay, so it comes before the balance is sent. The acknowledgement goes
    // out even to a player without a seat.
    unseat(player);
    player.send(MsgLeaveRoomAck::of(0, request.roomId));
    // The client may have been about to add a picked prize by itself.
    player.sendBalance();
}

void Bingo::onBuy(Player& player, const MsgBuyCard& request)
{
    Seat* seat = seatOf(player);
    // Cards are bought once per round, and not during the player's own. Someone who only watches a
    // running round may already buy for the next.
    if (!seat || seat->isPlaying() || seat->cardsReserved() > 0)
        return player.send(MsgBuyCardAck::of(kRefused));
    // A count out of range ends the connection instead of being refused: where `maxCards` is 4,
    // both 0 and 5 do so.
    if (request.cardCount < 1 || request.cardCount > seat->room().listing().maxCards)
        return player.drop("the room does not sell that many cards");

    RoomRules& rules = seat->room().rules();
    const std::optional<Reward> price = rules.charge(*seat, request.cardCount);
    if (!price)
        return player.send(MsgBuyCardAck::of(kCannotPay));
    // The price is stored with the cards, so that a reservation cancelled later can return what
    // was really charged.
    seat->reserve(request.cardCount, *price);
    player.send(MsgBuyCardAck::of(0));
    rules.onCardsBought(*seat);
}

// No room offers a bet, so the empty one that opens each round is the only one that stands.
void Bingo::onBet(Player& player, const MsgStakeBetReq& request)
{
    player.send(MsgStakeBetAck::of(request.bet == 0 ? kBetAccepted : 0));
}

void Bingo::onDaub(Player& player, const MsgMarkNumber& request)
{
    // Without a seat the request is ignored in silence, as a late message may arrive after the
    // player has left.
    if (Seat* seat = seatOf(player))
        seat->onDaubRequest({request.card, request.row, request.column});
}

void Bingo::onClaim(Player& player, const MsgBingo& request)
{
    if (Seat* seat = seatOf(player))
        seat->onClaim(request.card);
}

// Who is speaking is not the client's to say.
void Bingo::onTalk(Player& player, const MsgTalk& line)
{
    if (const Seat* seat = seatOf(player)) {
        seat->room().sendToOthers(
            player, MsgTalk::of(static_cast<uint64_t>(player.id()), player.profile().headId, player.name(), line.text));
    }
}

}  // namespace server

/*
 * Brings players together for duels and starts their rounds. A request either joins the first
 * seeker at the same tier or waits in `m_seekers`, until `onTick` gives up on a rival and makes
 * the match with one person. `makeMatch` takes the stakes, seats the players and leaves a
 * `Pairing`, which `onTick` starts once nobody is left to wait for or its time is up. Both lists
 * hold plain pointers to players, so `withdraw` has to run before a player goes away.
 */
#include "server/tournaments/Duels.h"

#include "server/bingo/Bingo.h"
#include "server/tournaments/DuelRules.h"

namespace server {

Duels::Duels(World& world) : Feature(world), m_settings(world.rules().read<Settings>("duels"))
{
    const auto isSound = [](const Tier& tier) { return tier.buyIn >= 0 && tier.rate >= 0 && tier.rate <= 1; };
    world.rules().require(std::ranges::all_of(m_settings.tiers, isSound),
                          "duels.tiers need a buy-in, and a rate from 0 to 1");
    world.rules().require(m_settings.bingosToWin > 0 && m_settings.bingosToWin <= m_settings.cards,
                          "duels.bingosToWin must be from 1 to duels.cards");
    handle(&Duels::onMatchRequest);
    handle(&Duels::onCancel);
    handle(&Duels::onReady);
    observe(&Duels::onPayOutDue);
}

void Duels::onLogin(Player& player)
{
    Msg1v1ConfigAck config;
    for (const Tier& tier : m_settings.tiers)
        config.tiers.push_back(tier.toWire());
    player.send(config);
}

void Duels::onLogout(Player& player, LogoutReason)
{
    withdraw(player);
}

void Duels::onTick()
{
    const double now = world().seconds();
    // Looking at the front is enough: each seeker is added at the back with the same wait, so the
    // list is in order of `botDue`. With a wait of 5 seconds, one who joins at 100 is due at 105,
    // before one who joins at 102.
    while (!m_seekers.empty() && now >= m_seekers.front().botDue) {
        const Seeker lonely = m_seekers.front();
        m_seekers.pop_front();
        makeMatch(*lonely.tier, {lonely.player});
    }
    for (auto pairing = m_pairings.begin(); pairing != m_pairings.end();) {
        // Also true once every player has withdrawn; `start` then has nothing to do and the
        // pairing is dropped.
        if (pairing->notReady.empty() || now >= pairing->due) {
            start(*pairing);
            pairing = m_pairings.erase(pairing);
        } else {
            ++pairing;
        }
    }
}

void Duels::onMatchRequest(Player& player, const Msg1v1MatchReq& request)
{
    // Drops an earlier request first, or a player who asks twice could be matched with themselves.
    withdraw(player);
    world().feature<Bingo>().unseat(player);
    const RoomListing* listing = world().feature<Lobby>().findRoom(m_settings.room);
    const auto found = std::ranges::find(m_settings.tiers, request.tier, &Tier::level);
    if (!listing || !Lobby::isUnlocked(player, *listing) || found == m_settings.tiers.end() ||
        player.cash() < found->buyIn)
        return player.send(Msg1v1CancelAck{});

    // Points into `m_settings.tiers`, so that vector must not change while anyone waits. Seekers
    // are matched by this address.
    const Tier* tier = &*found;
    const auto rival = std::ranges::find(m_seekers, tier, &Seeker::tier);
    if (rival == m_seekers.end())
        return m_seekers.push_back({&player, tier, world().seconds() + m_settings.secondsUntilBot});
    // Read before the erase, which destroys the seeker that `rival` points to.
    Player* opponent = rival->player;
    m_seekers.erase(rival);
    makeMatch(*tier, {opponent, &player});
}

void Duels::onCancel(Player& player, const Msg1v1CancelReq&)
{
    m_seekers.remove_if([&](const Seeker& seeker) { return seeker.player == &player; });
    // A cancel that has crossed the news of a match on the wire leaves it standing: that client goes on to play.
    if (const Room* match = matchOf(player); match && match->isRunning())
        world().feature<Bingo>().unseat(player);
    player.send(Msg1v1CancelAck{});
}

void Duels::onReady(Player& player, const Msg1v1ReadyReq&)
{
    // Only marks the player as ready; the round starts in a later `onTick`.
    for (Pairing& pairing : m_pairings)
        std::erase(pairing.notReady, &player);
}

// No cards to pick: the client adds a picked prize by itself only while it is in the room, and of this room's comings
// and goings the server is not told.
void Duels::onPayOutDue(const PayOutDue& event)
{
    if (event.seat.room().isMatch())
        event.winnings.picks = 0;
}

void Duels::withdraw(Player& player)
{
    m_seekers.remove_if([&](const Seeker& seeker) { return seeker.player == &player; });
    for (Pairing& pairing : m_pairings) {
        std::erase(pairing.players, &player);
        std::erase(pairing.notReady, &player);
    }
}

void Duels::makeMatch(const Tier& tier, const std::vector<Player*>& players)
{
    Bingo& bingo = world().feature<Bingo>();
    const Reward stake = Reward::cash(tier.buyIn);
    const DuelRules::Terms terms{tier.buyIn, tier.toWire().prize(), m_settings.bingosToWin};
    Room& match = bingo.openMatch(m_settings.room, std::make_unique<DuelRules>(terms));

    // The cash may have been spent during the wait. The bot then stands in for that player.
    std::vector<Player*> seated;
    for (Player* player : players) {
        // While waiting, the player may have sat down in another room.
        bingo.unseat(*player);
        if (!player->charge(stake)) {
            player->send(Msg1v1CancelAck{});
            continue;
        }
        match.addSeat(*player).reserve(m_settings.cards, stake);
        player->sendBalance();
        seated.push_back(player);
    }

    const Bot* bot = match.bots().empty() ? nullptr : match.bots().front().bot;
    for (Player* player : seated) {
        // With two people, the first is shown the last and the last the first. With one, front and
        // back are both that player, so `other` equals `player` and the bot is shown instead.
        if (const Player* other = player == seated.front() ? seated.back() : seated.front(); other != player)
            player->send(Msg1v1MatchAck::of(other->name(), other->profile().headId));
        else
            player->send(bot ? Msg1v1MatchAck::of(bot->name, bot->headId) : Msg1v1MatchAck{});
    }
    // The first copy is who to start the round for; the second shrinks as players report ready.
    m_pairings.push_back({seated, seated, world().seconds() + m_settings.secondsToGetReady});
}

void Duels::start(const Pairing& pairing)
{
    for (const Player* player : pairing.players) {
        Room* match = matchOf(*player);
        // Two opponents share one room: the first pass starts it, and the second finds it running
        // and must not start it again.
        if (!match || match->isRunning())
            continue;
        // Counted only now, because a player may have left since the match was made; one who is
        // alone keeps the bots as opponents.
        if (match->seats().size() > 1)
            match->dismissBots();
        match->startRound();
    }
}

Room* Duels::matchOf(const Player& player) const
{
    // A seat in an ordinary bingo room does not count, so callers never start or leave such a room
    // by mistake.
    const Seat* seat = world().feature<Bingo>().seatOf(player);
    return seat && seat->room().isMatch() ? &seat->room() : nullptr;
}

}  // namespace server

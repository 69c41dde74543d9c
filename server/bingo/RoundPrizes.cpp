/*
 * Turns the daubs and bingos of a round into chests and card picks, and hands them out afterwards.
 * The counts join the seat's winnings when the payout is due, and are copied into the player's
 * OpenPrizes once the round is over, with the prizes already drawn. Requests from the client then
 * use that record up. What remains is closed at the next login or round start.
 */
#include "server/bingo/RoundPrizes.h"

#include "protocol/RoundMessages.h"
#include "server/bingo/Bingo.h"

namespace server {
namespace {

constexpr int32_t kSlots = 5;

// The queue must not be empty. For picks this holds because five prizes are laid out when there is
// at least one pick, picks are capped at five, and each pick takes one from both.
Reward takeFirst(std::deque<Reward>& prizes)
{
    const Reward first = prizes.front();
    prizes.pop_front();
    return first;
}

}  // namespace

RoundPrizes::RoundPrizes(World& world) : Feature(world), m_settings(world.rules().read<Settings>("roundPrizes"))
{
    // The first entry is also the fallback in drawPickPrize, so it has to exist.
    world.rules().require(!m_settings.picks.empty() && m_settings.picks.front().type == RewardType::Coins,
                          "roundPrizes.picks must begin with a prize in coins");
    observe(&RoundPrizes::onRoundStarted);
    observe(&RoundPrizes::onPayOutDue);
    observe(&RoundPrizes::onRoundOver);
    handle(&RoundPrizes::onOpenChests);
    handle(&RoundPrizes::onPick);
}

void RoundPrizes::onPayOutDue(const PayOutDue& event)
{
    int32_t daubs = 0;
    for (const Card& card : event.seat.cards())
        daubs += static_cast<int32_t>(card.daubed.count());
    // Daubs are added up over the cards before dividing, and the remainder is dropped: with 10
    // daubs per chest, cards with 14 and 13 daubs give 27 / 10 = 2 chests. The test also keeps a
    // setting of 0 from dividing.
    if (m_settings.daubsPerChest > 0)
        event.winnings.chests += daubs / m_settings.daubsPerChest;
    event.winnings.picks += static_cast<int32_t>(event.seat.ranks().size());
}

// By now every feature has added to the winnings.
void RoundPrizes::onRoundOver(const RoundOver& event)
{
    Seat& seat = *world().feature<Bingo>().seatOf(event.player);
    Winnings& winnings = seat.winnings();
    // The cap is written back through the reference, because Seat::settle sends its result after
    // this event and must tell the same number of picks.
    winnings.picks = std::min(winnings.picks, kSlots);

    OpenPrizes prizes{winnings.chests, seat.room().settings().chestCost, winnings.picks, {}, {}};
    // Even a single pick lays out five prizes, since those not taken are shown at the end.
    while (prizes.picks > 0 && std::ssize(prizes.underCards) < kSlots)
        prizes.underCards.push_back(drawPickPrize(event.player, event.roomId));
    event.player.edit<OpenPrizes>() = std::move(prizes);
}

Reward RoundPrizes::drawPickPrize(Player& player, int32_t roomId)
{
    Reward prize = m_stackedPrizes.empty() ? world().random().pick(m_settings.picks) : takeFirst(m_stackedPrizes);
    world().publish(PickPrizeDrawn{player, roomId, prize});
    // A collection piece without an id after the event names nothing to give, so the first pick in
    // the settings replaces it.
    const bool roomHasNoItems = prize.type == RewardType::CollectionPiece && prize.id == 0;
    return roomHasNoItems ? m_settings.picks.front() : prize;
}

void RoundPrizes::closePrizes(Player& player)
{
    if (const OpenPrizes& open = player.state<OpenPrizes>(); open.picks == 0 && open.chests == 0)
        return;
    // The record is emptied before paying, so its prizes are not found there again. Unmade picks
    // are paid from the front of the queue; unopened chests lapse.
    OpenPrizes prizes = std::exchange(player.edit<OpenPrizes>(), {});
    for (; prizes.picks > 0; --prizes.picks)
        player.pay(takeFirst(prizes.underCards));
}

void RoundPrizes::onOpenChests(Player& player, const MsgBoxRewardReq&)
{
    MsgBoxRewardAck answer;
    const OpenPrizes& prizes = player.state<OpenPrizes>();
    if (prizes.chests == 0 || !player.charge(Reward::coins(int64_t{prizes.chests} * prizes.chestCost)))
        return player.send(answer);

    // The number is taken out before the rewards are rolled, so a repeated request finds no
    // chests. A failed charge has returned above and leaves them in place.
    const int32_t chests = std::exchange(player.edit<OpenPrizes>().chests, 0);
    answer.result = 0;
    for (const Reward& most : m_settings.chest) {
        const auto limit = static_cast<int32_t>(most.count);
        Reward found{most.type, most.id, 0};
        // Each chest rolls separately, but each type is paid as one sum: with a limit of 100,
        // three chests give between 150 and 300.
        for (int32_t chest = 0; chest < chests; ++chest)
            found.count += world().random().between(limit / 2, limit);
        player.pay(found);
        answer.rewards.insert(found.toWire());
    }
    player.send(answer);
}

void RoundPrizes::onPick(Player& player, const MsgCardRewardReq& request)
{
    MsgCardRewardAck answer;
    answer.slot = request.slot;
    OpenPrizes& prizes = player.edit<OpenPrizes>();
    // The insertion comes last so that a slot is recorded only when the pick is otherwise valid.
    // It fails for a slot already turned, which refuses the duplicate without using up a pick.
    if (request.slot < 0 || request.slot >= kSlots || prizes.picks == 0 ||
        !prizes.pickedSlots.insert(request.slot).second)
        return player.send(answer);

    const Reward prize = takeFirst(prizes.underCards);
    answer.result = 0;
    answer.reward = prize.toWire();
    answer.picksLeft = --prizes.picks;
    // With two picks, the second answer also carries the three prizes left over.
    if (answer.picksLeft == 0)
        std::ranges::transform(prizes.underCards, std::back_inserter(answer.otherRewards), &Reward::toWire);
    player.send(answer);
    player.pay(prize);
    // In a room the client adds the money itself, when the card has turned.
    if (world().feature<Bingo>().seatOf(player))
        player.assumeBalanceKnown();
}

}  // namespace server

/*
 * Runs the boosts during a round. A Play per player id, made at the round's start in rooms that
 * allow boosts, holds the gauge, the boost that is ready and the marks lying on cells. The
 * player's own daubs fill the gauge, firing either daubs cells or marks them, and daubing a marked
 * cell collects what it holds. Gains go into the seat's winnings, which the seat pays when it
 * settles, and the Play is dropped once the round is over.
 */
#include "server/economy/BoostRounds.h"

#include "server/GameEvents.h"
#include "server/Player.h"
#include "server/bingo/Bingo.h"
#include "server/bingo/BingoEvents.h"
#include "server/economy/TaskProgress.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

using GaugeKind = MsgPropTriggerProgress::Kind;

constexpr int32_t kPerCent = 100;
constexpr int32_t kPerMille = 1000;
constexpr uint8_t kNotReady = 1;

enum class Shown { Hidden, Won };

// Relies on the order of PropId: the power-ups stand at CoinCache and above, the boosts that are
// fired below it.
bool isPowerUp(PropId prop)
{
    return prop >= PropId::CoinCache;
}

// Does no bounds check, so the cell must be one that the seat holds.
int32_t numberAt(const Seat& seat, const _ST_CARD_POS& cell)
{
    return seat.cards()[cell.card].numbers[Card::cellAt(cell.row, cell.column)];
}

void sendTreasure(Player& player, PropId powerUp, const _ST_CARD_POS& cell, int32_t value, Shown shown)
{
    MsgSpecialReward reward;
    switch (powerUp) {
    case PropId::CoinCache: reward.type = 1; break;
    case PropId::LuckySeven: reward.type = 2; break;
    case PropId::GemFinder: reward.type = 3; break;
    default: reward.type = 4; break;
    }
    // The client gets gems in `value` and the other treasures in `amount`, so only one of the two
    // is filled.
    if (powerUp == PropId::GemFinder)
        reward.value = value;
    else
        reward.amount = value;
    reward.playEffect = shown == Shown::Won;
    reward.cells = {cell};
    player.send(reward);
}

}  // namespace

BoostRounds::BoostRounds(World& world) : Feature(world), m_settings(world.rules().read<Settings>("boostRounds"))
{
    observe(&BoostRounds::onRoundStarted);
    observe(&BoostRounds::onRoundResumed);
    observe(&BoostRounds::onRoundOver);
    observe(&BoostRounds::onCellDaubed);
    observe(&BoostRounds::onBingoWon);
    observe(&BoostRounds::onBoostsGained);
    handle(&BoostRounds::onFire);
}

Boosts& BoostRounds::boosts() const
{
    return world().feature<Boosts>();
}

// Dereferences without a check, so call it only for a player who has a seat, as in the round's own
// events or once a Play was found.
Seat& BoostRounds::seatOf(const Player& player) const
{
    return *world().feature<Bingo>().seatOf(player);
}

// Null means no round, or a room without boosts. Callers test for it before they touch a seat.
BoostRounds::Play* BoostRounds::playOf(const Player& player)
{
    const auto found = m_plays.find(player.id());
    return found != m_plays.end() ? &found->second : nullptr;
}

bool BoostRounds::happens(int32_t times, int32_t outOf) const
{
    // With 30 out of 100, the draws 1 to 30 succeed. Zero or less never does, and `outOf` or more
    // is certain.
    return times > 0 && world().random().between(1, outOf) <= times;
}

// Only numbers that are still to be called: one that is out already would be a gift.
std::vector<_ST_CARD_POS> BoostRounds::pickCells(const Seat& seat, const Play& play, std::optional<int32_t> card,
                                                 int32_t count) const
{
    std::vector<_ST_CARD_POS> cells = seat.openCells();
    // Without a card, value_or compares the cell's card with itself, so no card is ruled out.
    // Marked cells are skipped because a mark is looked up by its cell alone; a second one there
    // would be hidden behind the first.
    std::erase_if(cells, [&](const _ST_CARD_POS& cell) {
        return cell.card != card.value_or(cell.card) || seat.room().isDrawn(numberAt(seat, cell)) ||
               std::ranges::find(play.marks, cell, &Mark::cell) != play.marks.end();
    });
    world().random().shuffle(cells);
    // Fewer cells than asked for may come back, or none at all late in a round.
    cells.resize(std::min(cells.size(), static_cast<size_t>(count)));
    return cells;
}

void BoostRounds::onRoundStarted(const RoundStarted& event)
{
    Seat& seat = seatOf(event.player);
    if (!seat.room().listing().boosts)
        return;
    // Assigning an empty Play also wipes whatever an earlier round may have left.
    Play& play = m_plays[event.player.id()] = {};
    sendGauge(event.player, play);
    // Coins are hidden first and recorded in the marks, so the chests that follow avoid those
    // cells.
    hideTreasure(seat, play, PropId::CoinCache);
    hideTreasure(seat, play, PropId::ChestHunter);
}

void BoostRounds::hideTreasure(Seat& seat, Play& play, PropId powerUp) const
{
    const auto [chance, value] = boosts().strengths(seat.player(), powerUp);
    for (int32_t card = 0; card < std::ssize(seat.cards()); ++card) {
        if (!happens(chance, kPerCent))
            continue;
        // Runs at most once; when the card has no cell to offer, its treasure is simply left out.
        for (const _ST_CARD_POS& cell : pickCells(seat, play, card, 1)) {
            play.marks.push_back({cell, powerUp, value});
            sendTreasure(seat.player(), powerUp, cell, value, Shown::Hidden);
        }
    }
}

void BoostRounds::onRoundResumed(const RoundResumed& event)
{
    Play* play = playOf(event.player);
    if (!play)
        return;
    // Collected marks have been erased, so only those still waiting are sent again.
    for (const auto& [cell, prop, value] : play->marks) {
        if (isPowerUp(prop))
            sendTreasure(event.player, prop, cell, value, Shown::Hidden);
        else
            event.player.send(MsgMarkItemAck::of(cell.card, cell.row, cell.column, static_cast<int16_t>(prop)));
    }
    sendGauge(event.player, *play);
    // Makes the next daub by the player repeat the ready message once, in `charge`.
    play->readyInDoubt = play->ready.has_value();
}

void BoostRounds::onRoundOver(const RoundOver& event)
{
    m_plays.erase(event.player.id());
}

void BoostRounds::sendGauge(Player& player, const Play& play) const
{
    // During a cool-down the gauge shows only the time left; charge and readiness are not sent.
    if (const double left = play.coolDownEnd - world().seconds(); left > 0) {
        const auto seconds = static_cast<int32_t>(std::lround(left));
        return player.send(MsgPropTriggerProgress::of(GaugeKind::CoolingDown, seconds, seconds));
    }
    player.send(MsgPropTriggerProgress::of(GaugeKind::Charging, play.charge, m_settings.daubsToCharge));
    if (play.ready)
        player.send(MsgPropTriggerProgress::of(GaugeKind::Ready, *play.ready, 0));
}

void BoostRounds::charge(Player& player, Play& play) const
{
    if (std::exchange(play.readyInDoubt, false) && play.ready)
        player.send(MsgPropTriggerProgress::of(GaugeKind::Ready, *play.ready, 0));
    // Daubs made while a boost is ready or the gauge is cooling are not saved up.
    if (play.ready || world().seconds() < play.coolDownEnd)
        return;
    // With 4 daubs to charge, the fourth picks a boost. `ready` then has a value, even if it is 0
    // because there was nothing to pick.
    if (++play.charge >= m_settings.daubsToCharge)
        play.ready = boosts().pickOwned(player);
    sendGauge(player, play);
}

void BoostRounds::onBoostsGained(const BoostsGained& event)
{
    Play* play = playOf(event.player);
    // An empty `ready` also differs from 0, so this goes on only when the gauge is full but had no
    // boost to offer. The newly gained boosts then fill the gap at once.
    if (!play || play->ready != 0)
        return;
    play->ready = boosts().pickOwned(event.player);
    event.player.send(MsgPropTriggerProgress::of(GaugeKind::Ready, *play->ready, 0));
}

std::vector<_ST_CARD_POS> BoostRounds::aim(const Seat& seat, const Play& play, PropId boost) const
{
    const auto [count, chanceOfMore] = boosts().strengths(seat.player(), boost);
    // Instant bingo spreads its cells over the cards together, while other boosts choose on each
    // card. The roll adds 0 or 1: a count of 2 with a 30 per cent chance gives 3 cells in 30 of
    // 100 cases.
    if (boost == PropId::InstantBingo)
        return pickCells(seat, play, std::nullopt, count + happens(chanceOfMore, kPerCent));

    std::vector<_ST_CARD_POS> cells;
    for (int32_t card = 0; card < std::ssize(seat.cards()); ++card) {
        // Free daubs roll anew for each card, so cards may get different numbers of cells.
        const int32_t onCard = boost == PropId::FreeDaub ? count + happens(chanceOfMore, kPerCent) : 1;
        std::ranges::copy(pickCells(seat, play, card, onCard), std::back_inserter(cells));
    }
    return cells;
}

void BoostRounds::onFire(Player& player, const MsgPropTriggerReq&)
{
    MsgPropTriggerAck answer;
    Play* play = playOf(player);
    // With nothing ready, 0 is passed on as the boost to spend. A refusal leaves the gauge and the
    // ready boost as they were.
    if (!play || !Boosts::spend(player, play->ready.value_or(0))) {
        answer.result = kNotReady;
        return player.send(answer);
    }

    Seat& seat = seatOf(player);
    // Emptying `ready` lets daubs charge the gauge again after the cool-down.
    const auto boost = static_cast<PropId>(*std::exchange(play->ready, std::nullopt));
    answer.boostKind = static_cast<int16_t>(boost);
    answer.cells = aim(seat, *play, boost);
    player.send(answer);

    const int32_t saving = boosts().strengths(player, PropId::QuickRecharge)[0];
    play->charge = 0;
    // A saving of 20 per cent turns 30 seconds into 30 * 80 / 100 = 24. The cool-down lasts at
    // least one second, however large the saving.
    play->coolDownEnd = world().seconds() + std::max(m_settings.coolDownSeconds * (kPerCent - saving) / kPerCent, 1);
    sendGauge(player, *play);
    world().publish(TaskProgress{player, TaskType::UseBoosts});

    // The answer has gone out before this, so the client knows the cells before the daubs on them
    // arrive. Each automatic daub comes back through onCellDaubed.
    for (const _ST_CARD_POS& cell : answer.cells) {
        if (boost == PropId::FreeDaub)
            seat.daubAutomatically(cell);
        else
            play->marks.push_back({cell, boost, boosts().strengths(player, boost)[0]});
    }
}

void BoostRounds::onCellDaubed(const CellDaubed& event)
{
    Play* play = playOf(event.player);
    if (!play)
        return;
    Seat& seat = seatOf(event.player);
    const _ST_CARD_POS cell{event.card, event.row, event.column};
    if (const auto found = std::ranges::find(play->marks, cell, &Mark::cell); found != play->marks.end()) {
        // Copied because erasing destroys the element. The mark is gone before it is collected, so
        // whatever collecting sets off cannot find it again.
        const Mark mark = *found;
        play->marks.erase(found);
        collect(seat, *play, mark);
    } else {
        tryLuck(seat, cell);
    }
    // Automatic daubs do not charge the gauge; otherwise a free daub would help pay for the next
    // boost.
    if (!event.automatic)
        charge(event.player, *play);
}

void BoostRounds::collect(Seat& seat, Play& play, const Mark& mark)
{
    const auto& [cell, prop, value] = mark;
    if (isPowerUp(prop)) {
        sendTreasure(seat.player(), prop, cell, value, Shown::Won);
    } else {
        seat.player().send(MsgPropEventNotify::of(static_cast<int16_t>(prop), static_cast<int16_t>(value), 0, cell.card,
                                                  cell.row, cell.column));
    }

    Winnings& winnings = seat.winnings();
    switch (prop) {
    case PropId::CoinDrop:
    case PropId::CoinCache: winnings.coins += value; break;
    case PropId::DoubleExperience: winnings.experience += value; break;
    // Only noted here, in per cent for this card, and turned into coins by onBingoWon. Seat::daub
    // publishes the daub before it looks for a bingo, so a bonus under the completing cell still
    // counts.
    case PropId::DoublePayout: play.payoutBonus[cell.card] += value; break;
    // Wins without a completed pattern. Seat::win publishes BingoWon in turn, so a payout bonus
    // collected earlier on the card applies here too.
    case PropId::InstantBingo: seat.win(cell.card, true); break;
    case PropId::ChestHunter: ++winnings.chests; break;
    default: break;
    }
}

void BoostRounds::tryLuck(Seat& seat, const _ST_CARD_POS& cell) const
{
    Player& player = seat.player();
    const auto [sevenChance, coins] = boosts().strengths(player, PropId::LuckySeven);
    const auto [gemChance, gems] = boosts().strengths(player, PropId::GemFinder);
    const int32_t number = numberAt(seat, cell);
    // Matches a 7 in either digit, such as 7, 17 or 70 to 75. A seven that fails its roll still
    // gets the gem roll, but a cell never yields both.
    if ((number % 10 == 7 || number / 10 == 7) && happens(sevenChance, kPerCent)) {
        seat.winnings().coins += coins;
        sendTreasure(player, PropId::LuckySeven, cell, coins, Shown::Won);
    } else if (happens(gemChance, kPerMille)) {
        seat.winnings().cash += gems;
        sendTreasure(player, PropId::GemFinder, cell, gems, Shown::Won);
    }
}

void BoostRounds::onBingoWon(const BingoWon& event)
{
    if (Play* play = playOf(event.player)) {
        Seat& seat = seatOf(event.player);
        // Seat::win has already added the rank's coins, so this adds only the extra: 200 coins
        // with a bonus of 50 bring 100 more. Multiplying in 64 bits before dividing keeps the
        // fraction until the end.
        seat.winnings().coins += int64_t{seat.coinsForRank(event.rank)} * play->payoutBonus[event.card] / kPerCent;
    }
}

}  // namespace server

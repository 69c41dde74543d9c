/*
 * Keeps a contest that starts anew each day. Points gather on a shared board, while each player's
 * entry holds power, claimed targets and ranks not yet paid. The change of day is noticed by the
 * tick and also by `entryOf` and `addScore`, which call `turnDay` before they touch anything.
 * `turnDay` ranks the old board, replaces it and then pays the prizes, or leaves them for the next
 * login. The ranking is worked out afresh on each request and mixes in bots, whose scores are
 * computed and not stored.
 */
#include "server/tournaments/ScratchTournament.h"

#include "server/bingo/Bingo.h"
#include "server/tournaments/ScratchRules.h"

#include <cmath>

namespace server {
namespace {

// Result codes for the client. A purchase that succeeds answers 0.
constexpr uint32_t kRefused = 1;
constexpr uint32_t kNotEnoughCoins = 2;
constexpr uint32_t kNotEnoughCash = 3;
constexpr size_t kLeaders = 3;
constexpr int32_t kMostRows = 100;
/// The share of their final scores with which the bots begin a day.
constexpr double kBotsHeadStart = 0.25;

/// Fills the pair of amounts by which the tournament's messages give a prize.
void setPrize(auto& message, const Reward& prize)
{
    // At most one of the two amounts is set; a prize of another type leaves both at 0.
    message.prizeCoins = prize.type == RewardType::Coins ? prize.count : 0;
    message.prizeCash = prize.type == RewardType::Cash ? static_cast<int32_t>(prize.count) : 0;
}

}  // namespace

ScratchTournament::ScratchTournament(World& world)
    : Feature(world), m_settings(world.rules().read<Settings>("scratchTournament"))
{
    // `startPlay` picks a hidden reward for each range and gives each range a row of its own, so
    // it relies on both of these limits.
    world.rules().require(!m_settings.hiddenRewards.empty() && m_settings.rangesPerCard >= 0 &&
                              m_settings.rangesPerCard <= Card::kSide,
                          "scratchTournament needs hiddenRewards, and at most one range for each row of a card");
    // `onTick` waits for the times in list order, so a smaller time after a larger one would fire
    // late. Equal times are accepted.
    world.rules().require(std::ranges::is_sorted(m_settings.eventSeconds), "scratchTournament.eventSeconds must rise");
    // Each call of the factory makes rules with plays of their own, but they all refer to this
    // tournament, which must outlive them.
    world.feature<Bingo>().setRules(RoomType::ScratchCard, [this] { return std::make_unique<ScratchRules>(*this); });

    handle(&ScratchTournament::onQuery);
    handle(&ScratchTournament::onBuyPower);
    handle(&ScratchTournament::onRankQuery);
    handle(&ScratchTournament::onClaim);
}

ScratchEntry& ScratchTournament::entryOf(Player& player)
{
    // The old day is settled before the entry is used, so that scores read afterwards belong to
    // the same day as the entry.
    turnDay();
    ScratchEntry& entry = player.edit<ScratchEntry>();
    // The exchange stamps the entry with today and compares the day it had. A new entry has day 0
    // and is filled here too.
    if (std::exchange(entry.day, world().today()) != world().today()) {
        // Bought power above the maximum survives the night: with a maximum of 5, an entry of 2
        // rises to 5 and one of 8 stays at 8.
        entry.power = std::max(entry.power, m_settings.maxPower);
        entry.targetsClaimed = 0;
    }
    return entry;
}

void ScratchTournament::sendInfo(Player& player)
{
    MsgScratchInfo info;
    // The time left until the day number changes: 400 seconds before the end this gives 400, and
    // exactly at the change it gives a whole day.
    info.remainingSeconds = static_cast<int32_t>(World::kSecondsPerDay - world().unixTime() % World::kSecondsPerDay);
    info.maxPower = m_settings.maxPower;
    info.power = powerOf(player);
    info.powerPriceType = m_settings.powerPrice.type;
    info.powerPrice = static_cast<int32_t>(m_settings.powerPrice.count);
    const Target target = nextTarget(player);
    info.nextExtraScore = target.score;
    info.extraReward = target.reward.toWire();

    // `ranking` does not turn the day itself; `powerOf` and `nextTarget` above have done it
    // through `entryOf`.
    info.leaders = ranking();
    // The player is looked up before the list is cut, so rank 40 is still reported. Without points
    // there is no row, and the message keeps its defaults.
    const auto own = std::ranges::find(info.leaders, static_cast<uint64_t>(player.id()), &Row::playerId);
    if (own != info.leaders.end()) {
        info.rank = own->rank;
        info.score = own->score;
        setPrize(info, prizeFor(own->rank));
    }
    // The minimum keeps a short list from being filled up with blank rows.
    info.leaders.resize(std::min(info.leaders.size(), kLeaders));

    for (int32_t id = 1; const int32_t seconds : m_settings.eventSeconds)
        info.eventTimes.push_back({id++, seconds});
    player.send(info);
}

// Power

int32_t ScratchTournament::powerOf(Player& player)
{
    const Seat* seat = world().feature<Bingo>().seatOf(player);
    // The entry still holds the power until the round starts, so the one set aside is subtracted
    // here: a stored 3 reads as 2.
    const bool setAside = seat && seat->cardsReserved() > 0 && seat->room().listing().type == RoomType::ScratchCard;
    return entryOf(player).power - (setAside ? 1 : 0);
}

void ScratchTournament::onBuyPower(Player& player, const MsgScratchBuyTicketReq&)
{
    uint32_t result = 0;
    // A purchase adds to what is left, so 3 becomes 8 with a maximum of 5.
    if (player.charge(m_settings.powerPrice))
        addPower(player, m_settings.maxPower);
    else
        result = m_settings.powerPrice.type == RewardType::Coins ? kNotEnoughCoins : kNotEnoughCash;
    player.send(MsgScratchBuyTicketAck::of(result, powerOf(player)));
}

// Scores and their targets

void ScratchTournament::addScore(const Player& player, int32_t points)
{
    // Without this, the first points after the day's end would land on the old board.
    turnDay();
    world().edit<ScratchBoard>().scores[player.id()] += points;
}

int32_t ScratchTournament::scoreOf(const Player& player) const
{
    // The lookup goes through `find` so that asking for a score adds no entry to the board.
    const auto& scores = world().state<ScratchBoard>().scores;
    const auto found = scores.find(player.id());
    return found != scores.end() ? found->second : 0;
}

ScratchTournament::Target ScratchTournament::nextTarget(Player& player)
{
    // Targets are claimed in list order, so the count of claims is the index of the next one.
    const auto claimed = static_cast<size_t>(entryOf(player).targetsClaimed);
    return claimed < m_settings.targets.size() ? m_settings.targets[claimed] : Target{};
}

void ScratchTournament::onClaim(Player& player, const MsgScratchExtraRewardReq&)
{
    MsgScratchExtraRewardAck answer;
    const Target reached = nextTarget(player);
    // A score of 0 marks the end of the targets. Without that test a player without points would
    // pass, as 0 is not less than 0.
    if (reached.score == 0 || scoreOf(player) < reached.score) {
        answer.result = kRefused;
        return player.send(answer);
    }
    // The count rises before `next` is read and before the reward is paid. One request claims one
    // target: with targets 100 and 300, a score of 350 takes two requests.
    ++entryOf(player).targetsClaimed;
    const Target next = nextTarget(player);
    answer.claimedReward = reached.reward.toWire();
    answer.nextExtraScore = next.score;
    answer.nextExtraReward = next.reward.toWire();
    player.send(answer);
    player.pay(reached.reward);
}

// The ranking

std::vector<ScratchTournament::Row> ScratchTournament::ranking() const
{
    const ScratchBoard& board = world().state<ScratchBoard>();
    std::vector<Row> rows;
    // Players and bots without points get no rank.
    const auto add = [&](int64_t id, const std::string& name, int32_t headId, int32_t score) {
        if (score > 0)
            rows.push_back({.playerId = static_cast<uint64_t>(id), .name = name, .score = score, .headId = headId});
    };
    for (const auto& [id, score] : board.scores) {
        if (const Player* player = world().findPlayer(id))
            add(id, player->name(), player->profile().headId, score);
    }

    // The bots' scores follow from the day, and grow through it.
    const double dayGone = std::min(static_cast<double>(world().unixTime()) / World::kSecondsPerDay - board.day, 1.0);
    // With a best score of 1000 this gives 250 at the start of a day, 625 halfway and 1000 at the
    // end. The cap on `dayGone` matters to `turnDay`, which ranks a day that is already over.
    const double best = m_settings.bestBotScore * std::lerp(kBotsHeadStart, 1.0, dayGone);
    // Seeding with the board's day makes repeated calls on one day draw the same numbers, so a
    // bot's score only follows the clock. This also relies on the bots coming in the same order.
    Random form(static_cast<uint64_t>(board.day));
    // Squaring pushes the bots towards low scores, and the division rounds down to tens: with a
    // best of 625, a draw of 0.5 gives 156 and then 150.
    for (const Bot& bot : world().bots())
        add(bot.id, bot.name, bot.headId, static_cast<int32_t>(best * std::pow(form.unit(), 2)) / 10 * 10);

    // Higher scores come first, and equal scores are ordered by the lower id, so no rank is
    // shared.
    std::ranges::sort(rows, {}, [](const Row& row) { return std::pair(-row.score, row.playerId); });
    for (int32_t rank = 1; Row & row : rows) {
        row.rank = rank++;
        setPrize(row, prizeFor(row.rank));
    }
    return rows;
}

Reward ScratchTournament::prizeFor(int32_t rank) const
{
    // The first fitting prize wins, so the list must rise by `downToRank`. With steps 1, 3 and 10,
    // rank 2 gets the second prize and rank 11 an empty one.
    const auto found = std::ranges::find_if(m_settings.rankPrizes,
                                            [rank](const RankPrize& prize) { return rank <= prize.downToRank; });
    return found != m_settings.rankPrizes.end() ? found->reward : Reward{};
}

void ScratchTournament::onRankQuery(Player& player, const MsgScratchRankQuery& request)
{
    MsgScratchRankAck answer;
    // This call also turns the day, which has to happen before `ranking` reads the board.
    answer.nextExtraScore = nextTarget(player).score;
    answer.lastPage = 1;
    for (const Row& row : ranking()) {
        if (row.rank >= request.firstRank && row.rank <= request.lastRank && std::ssize(answer.rows) < kMostRows)
            answer.rows.push_back(row);
    }
    player.send(answer);
}

void ScratchTournament::turnDay()
{
    if (world().state<ScratchBoard>().day == world().today())
        return;
    // The ranking reads the board's day and scores, so it must be taken before the board is
    // replaced.
    const std::vector<Row> finalRanking = ranking();
    // The new board is in place before anyone is paid, so a call that comes back into `turnDay`
    // during a payment returns at once.
    const ScratchBoard ended = std::exchange(world().edit<ScratchBoard>(), {world().today(), {}});
    for (const Row& row : finalRanking) {
        const auto id = static_cast<int64_t>(row.playerId);
        // Bots hold ranks and can push players down, but they have no entry on the board and are
        // passed over here.
        if (!ended.scores.contains(id) || prizeFor(row.rank).count == 0)
            continue;
        // A scored player is in the ranking only if `findPlayer` found it, so there is a player to
        // dereference.
        Player& player = *world().findPlayer(id);
        player.edit<ScratchEntry>().unpaidRanks.push_back(row.rank);
        if (player.isOnline())
            payRanks(player);
    }
}

void ScratchTournament::payRanks(Player& player)
{
    if (player.state<ScratchEntry>().unpaidRanks.empty())
        return;
    // The list is emptied before the first payment, so the same ranks cannot be paid twice. Only
    // ranks are stored, and the prize comes from the settings in force when it is paid.
    for (const int32_t rank : std::exchange(player.edit<ScratchEntry>().unpaidRanks, {})) {
        MsgScratchRankReward news;
        news.rank = rank;
        setPrize(news, prizeFor(rank));
        player.send(news);
        player.pay(prizeFor(rank));
    }
}

}  // namespace server

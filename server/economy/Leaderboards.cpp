/*
 * Events of bingos, spending and experience add to each player's Scores, and standings ranks those
 * together with computed bot scores whenever it is asked, so no ranking is stored. Payment has two
 * stages: settle walks through the hours since PaidUntil and lets award note prizes in
 * RankWinnings, then deliver hands them over at login or on a tick. Since Scores holds only the
 * latest day and week, settle has to run before a score is added. The query handlers change
 * neither scores nor winnings.
 */
#include "server/economy/Leaderboards.h"

#include "server/GameEvents.h"

#include <cmath>
#include <ranges>

namespace server {
namespace {

using Row = MsgRankQueryAck::stInfo;
using Kind = MsgRankQueryAck::Kind;

constexpr size_t kListedRows = 100;
constexpr size_t kRowsPerPage = 20;
// Ranks stop here, so the 1000th row and those after it show the same number.
constexpr size_t kUnranked = 1000;
constexpr double kRankCheckSeconds = 5;
constexpr int32_t kMinutesPerDay = 1440;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerWeek = 7 * World::kSecondsPerDay;
constexpr uint8_t kUnknown = 1;

/// The last full hour for which the boards have paid; 0 in a new world.
struct PaidUntil {
    static constexpr std::string_view kKey = "leaderboards";

    int64_t time = 0;

    void fields(auto& io) { io("time", time); }
};

/// What a player has won and not been paid, by board.
struct RankWinnings {
    static constexpr std::string_view kKey = "rankWinnings";

    // Keyed by board number. Prizes of several intervals add up here until deliver empties the
    // map, which is how an absent player keeps them.
    std::map<int32_t, Prize> unpaid;

    void fields(auto& io) { io("unpaid", unpaid); }
};

Row rowOf(const Player& player, int32_t score)
{
    const auto level = static_cast<int16_t>(player.level());
    return {static_cast<uint64_t>(player.id()), player.name(), 0, level, player.profile().headId, score};
}

int16_t rankAt(size_t index)
{
    return static_cast<int16_t>(std::min(index + 1, kUnranked));
}

/// Who has not scored stands right below all who have.
Row findOwnRow(const std::vector<Row>& rows, const Player& player)
{
    // With 40 rows, a player without a score gets rank 41 and value 0; one who has scored gets the
    // listed row instead.
    Row own = rowOf(player, 0);
    own.rank = rankAt(rows.size());
    const auto found = std::ranges::find(rows, own.playerId, &Row::playerId);
    return found != rows.end() ? *found : own;
}

MsgRankQueryProfileAck::Totals totalsOf(const auto& score)
{
    return {score(Feat::Bingos, Span::Ever),      score(Feat::CoinsSpent, Span::Ever),
            score(Feat::Experience, Span::Ever),  score(Feat::Bingos, Span::Month),
            score(Feat::CoinsSpent, Span::Month), score(Feat::Experience, Span::Month)};
}

}  // namespace

Leaderboards::Leaderboards(World& world) : Feature(world), m_settings(world.rules().read<Settings>("leaderboards"))
{
    // Whole hours, because settle visits only full hours; a divisor of the day, so that a payout
    // falls on each midnight and the day's final scores are paid. 120 passes, 90 and 300 do not.
    const int32_t daily = m_settings.daily.minutes;
    world.rules().require(daily > 0 && daily % 60 == 0 && kMinutesPerDay % daily == 0,
                          "leaderboards.daily.minutes must be whole hours that divide a day");
    world.rules().require(m_settings.weekly.minutes > 0 && m_settings.weekly.minutes % kMinutesPerDay == 0,
                          "leaderboards.weekly.minutes must be whole days");
    world.rules().require(m_settings.botPace.size() == 3, "leaderboards.botPace must have three numbers");

    // Bingos get boards 1 and 2, coins spent 3 and 4, experience 5 and 6, daily before weekly.
    // Each board refers to a Payout inside m_settings, which must therefore stay in place as long
    // as the boards.
    uint8_t number = 0;
    for (const Feat feat : {Feat::Bingos, Feat::CoinsSpent, Feat::Experience}) {
        m_boards.push_back({++number, feat, Span::Day, m_settings.daily});
        m_boards.push_back({++number, feat, Span::Week, m_settings.weekly});
    }
    observe(&Leaderboards::onBingo);
    observe(&Leaderboards::onCoinsSpent);
    observe(&Leaderboards::onExperienceGained);
    handle(&Leaderboards::onQueryRows);
    handle(&Leaderboards::onQueryPrizes);
    handle(&Leaderboards::onQueryProfile);
}

void Leaderboards::onLogin(Player& player)
{
    // Settling first lets deliver hand over prizes that fell due up to this very hour.
    settle();
    tellRanks(std::array{&player});
    deliver(player, true);
}

void Leaderboards::onTick()
{
    settle();
    const std::vector<Player*> online = world().onlinePlayers();
    for (Player* player : online)
        deliver(*player, false);
    if (!online.empty() && world().seconds() >= m_nextRankCheck) {
        m_nextRankCheck = world().seconds() + kRankCheckSeconds;
        tellRanks(online);
    }
}

// Scores

void Leaderboards::addScore(Player& player, Feat feat, int64_t amount)
{
    // The first score of a day wipes out the day before, which must have paid by then.
    settle();
    player.edit<Scores>().add(feat, amount, world().unixTime());
}

void Leaderboards::onBingo(const BingoWon& event)
{
    addScore(event.player, Feat::Bingos, 1);
}

void Leaderboards::onCoinsSpent(const CoinsSpent& event)
{
    addScore(event.player, Feat::CoinsSpent, event.amount);
}

void Leaderboards::onExperienceGained(const ExperienceGained& event)
{
    addScore(event.player, Feat::Experience, event.amount);
}

/// Each day finds a bot more or less keen. It plays evenly, after a head start that keeps a new board from being empty.
int32_t Leaderboards::scoreOf(const Bot& bot, Feat feat, Span span, int64_t time) const
{
    constexpr double kHeadStart = 0.3;
    constexpr double kLeastKeen = 0.08;
    constexpr double kScoredPerLevel = 3;  // In days' worth, before this month.

    const auto pace = static_cast<double>(m_settings.botPace.at(static_cast<size_t>(feat)));
    double score = span == Span::Ever ? pace * kScoredPerLevel * bot.level : 0;
    // Ever comes after Month in the enum, so it too sums the days of this month, on top of the
    // base for the bot's level. Finished days count in full, the current one in part.
    for (int64_t day = startOf(std::min(span, Span::Month), time); day <= time; day += World::kSecondsPerDay) {
        // Seeding with day, bot and feat gives the same mood at each call, so a score does not
        // jump between queries or when a past hour is settled.
        Random mood(static_cast<uint64_t>(day * 7919 + bot.id * 3 + static_cast<int64_t>(feat)));
        const double passed = std::min(static_cast<double>(time - day) / World::kSecondsPerDay, 1.0);
        // Squaring the draw makes keen days rarer. With a pace of 100, a draw of 0.5 at noon gives
        // 100 * 0.31 * 0.65, about 20.
        score += pace * std::lerp(kLeastKeen, 1.0, std::pow(mood.unit(), 2)) * std::lerp(kHeadStart, 1.0, passed);
    }
    return static_cast<int32_t>(std::min<double>(score, INT32_MAX));
}

std::vector<Row> Leaderboards::standings(const Board& board, int64_t time) const
{
    std::vector<Row> rows;
    for (const Player* player : world().players())
        rows.push_back(rowOf(*player, player->state<Scores>().get(board.feat, board.span, time)));
    for (const Bot& bot : world().bots()) {
        rows.push_back({static_cast<uint64_t>(bot.id), bot.name, 0, static_cast<int16_t>(bot.level), bot.headId,
                        scoreOf(bot, board.feat, board.span, time)});
    }
    std::erase_if(rows, [](const Row& row) { return row.value <= 0; });
    // Higher scores come first and, on a tie, the higher id, so equal scores keep the same order
    // at each call.
    std::ranges::sort(rows, std::greater(), [](const Row& row) { return std::pair(row.value, row.playerId); });
    for (size_t index = 0; Row & row : rows)
        row.rank = rankAt(index++);
    return rows;
}

void Leaderboards::tellRanks(std::span<Player* const> players)
{
    std::map<Player*, MsgRankTopUpdate> updates;
    for (const Board& board : m_boards) {
        const std::vector<Row> rows = standings(board, world().unixTime());
        for (Player* player : players)
            updates[player].ranks.at(board.number) = findOwnRow(rows, *player).rank;
    }
    for (const auto& [player, update] : updates) {
        // Stores the new ranks and compares the old ones in one step, so unchanged ranks are not
        // sent again. onLogout forgets them, and the next login starts from a fresh entry.
        if (std::exchange(m_toldRanks[player->id()], update.ranks) != update.ranks)
            player->send(update);
    }
}

// Prizes

int32_t Leaderboards::secondsToPayout(const Board& board) const
{
    const int32_t interval = board.payout.minutes * 60;
    // Lies between 1 and the interval: with hourly payouts it is 1 at 10:59:59 and 3600 at
    // 11:00:00.
    return interval - static_cast<int32_t>(world().unixTime() % interval);
}

void Leaderboards::settle()
{
    const int64_t thisHour = world().unixTime() / kSecondsPerHour * kSecondsPerHour;
    if (world().state<PaidUntil>().time >= thisHour)
        return;
    // The mark moves on before the awards are made. A new world has 0 here and pays nothing for
    // the past.
    const int64_t paid = std::exchange(world().edit<PaidUntil>().time, thisHour);
    // Nobody has scored since then, so a week later every board is empty.
    const int64_t last = paid == 0 ? 0 : std::min(thisHour, paid + kSecondsPerWeek);
    // If paid is 10:00 and it is now 13:20, this visits 11:00, 12:00 and 13:00; a daily board with
    // 120 minutes pays once, for 12:00.
    for (int64_t hour = paid + kSecondsPerHour; hour <= last; hour += kSecondsPerHour) {
        for (const Board& board : m_boards) {
            // The second before still belongs to the interval that ended. At midnight, the hour
            // itself would already read the scores of the new day.
            if (hour % (board.payout.minutes * 60) == 0)
                award(board, hour - 1);
        }
    }
}

void Leaderboards::award(const Board& board, int64_t time)
{
    const std::vector<Tier>& tiers = board.payout.tiers;
    for (const Row& row : standings(board, time)) {
        // Takes the first tier that reaches down to the rank, so tiers must be listed by rising
        // lastRank. With last ranks 1, 3 and 10, rank 2 gets the second tier; rank 11 gets none,
        // and nor does any row after it.
        const auto tier = std::ranges::find_if(tiers, [&](const Tier& each) { return row.rank <= each.lastRank; });
        if (tier == tiers.end())
            return;
        // A bot is no player, so it uses up its rank and the prize is not passed on.
        if (Player* player = world().findPlayer(static_cast<int64_t>(row.playerId)))
            player->edit<RankWinnings>().unpaid[board.number] += tier->prize;
    }
}

/// The pop-up is for what was won during an absence, and for the day's last payment: once an hour it would nag.
void Leaderboards::deliver(Player& player, bool atLogin)
{
    if (player.state<RankWinnings>().unpaid.empty())
        return;
    const bool popsUp = atLogin || world().state<PaidUntil>().time % World::kSecondsPerDay == 0;
    // The map is emptied before anything is paid, so the same winnings cannot be handed over
    // twice.
    for (const auto& [board, prize] : std::exchange(player.edit<RankWinnings>().unpaid, {})) {
        MsgRankRewardNotify notice;
        notice.board = static_cast<uint8_t>(board);
        for (const auto& [kind, amount] : prize.shares()) {
            const bool boosts = kind == Prize::Kind::Boosts;
            notice.rewards.push_back(
                {static_cast<uint8_t>(kind), boosts ? prize.boostId : amount, boosts ? amount : 0});
        }
        player.send(notice);
        if (popsUp)
            player.send(MsgRankRewardReceive::of(notice.board));
        prize.payTo(player, world());
    }
}

// Requests

const Leaderboards::Board* Leaderboards::findBoard(uint8_t number) const
{
    const auto board = std::ranges::find(m_boards, number, &Board::number);
    return board != m_boards.end() ? &*board : nullptr;
}

void Leaderboards::onQueryRows(Player& player, const MsgRankQueryReq& request)
{
    const Board* board = findBoard(request.board);
    if (!board)
        return player.drop("there is no such leaderboard");

    const std::vector<Row> rows = standings(*board, world().unixTime());
    std::span<const Row> left = std::span(rows).first(std::min(rows.size(), kListedRows));

    MsgRankQueryAck page;
    page.board = board->number;
    page.secondsToPayout = secondsToPayout(*board);
    // The first page goes out even when nobody has scored, so that the client still gets a
    // Replace; 45 rows make pages of 20, 20 and 5. The player's own row follows in a closing
    // message, even if it was already listed.
    for (page.kind = Kind::Replace; page.kind == Kind::Replace || !left.empty(); page.kind = Kind::Append) {
        const size_t count = std::min(left.size(), kRowsPerPage);
        page.rows.assign(left.begin(), left.begin() + static_cast<ptrdiff_t>(count));
        left = left.subspan(count);
        player.send(page);
    }
    page.kind = Kind::OwnRow;
    page.lastPage = 1;
    page.rows = {findOwnRow(rows, player)};
    player.send(page);
}

void Leaderboards::onQueryPrizes(Player& player, const MsgRankQueryRewardReq& request)
{
    const Board* board = findBoard(request.board);
    if (!board)
        return player.drop("there is no such leaderboard");

    MsgRankQueryRewardAck answer;
    answer.board = board->number;
    answer.intervalMinutes = board->payout.minutes;
    // Each tier starts one below the last: last ranks 1, 3 and 10 give 1 to 1, 2 to 3 and 4 to 10.
    for (int16_t above = 0; const Tier& tier : board->payout.tiers) {
        auto& line = answer.tiers.emplace_back();
        line.firstRank = static_cast<int16_t>(above + 1);
        line.lastRank = above = tier.lastRank;
        for (const auto& [kind, amount] : tier.prize.shares())
            line.prizes.push_back({static_cast<uint8_t>(kind), amount});
    }
    player.send(answer);
}

void Leaderboards::onQueryProfile(Player& player, const MsgRankQueryProfileReq& request)
{
    const auto id = static_cast<int64_t>(request.playerId);
    const int64_t now = world().unixTime();
    const std::vector<Bot>& bots = world().bots();

    MsgRankQueryProfileAck answer;
    answer.playerId = request.playerId;
    // Players are searched first, then bots; an id found in neither is still answered, with
    // kUnknown as the result.
    if (const Player* other = world().findPlayer(id)) {
        answer.headId = other->profile().headId;
        answer.totals = totalsOf([&](Feat feat, Span span) { return other->state<Scores>().get(feat, span, now); });
    } else if (const auto bot = std::ranges::find(bots, id, &Bot::id); bot != bots.end()) {
        answer.headId = bot->headId;
        answer.totals = totalsOf([&](Feat feat, Span span) { return scoreOf(*bot, feat, span, now); });
    } else {
        answer.result = kUnknown;
    }
    player.send(answer);
}

}  // namespace server

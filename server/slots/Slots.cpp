/*
 * Seats players at slot machines, charges and pays their spins, and keeps what carries over from
 * one spin to the next. onEnterRequest makes both the seat in m_seats and the Visit in the
 * player's state, and the later steps count on a seated player having a visit. onSpinRequest
 * chooses between refusal, a free spin and a paid one, and play settles the outcome and tells the
 * client. A bonus game won leaves its stake in the visit, which blocks spins there until
 * settleBonusGame removes it.
 */
#include "server/slots/Slots.h"

#include "base/Format.h"
#include "protocol/PayLines.h"
#include "protocol/SlotMessages.h"
#include "server/GameEvents.h"
#include "server/features/Accounts.h"
#include "server/features/Levels.h"

#include <limits>

namespace server {
namespace {

constexpr uint8_t kRefused = 1;
constexpr uint8_t kOutOfCoins = 4;

/// What a player has left at one machine.
struct Visit {
    Wager wager;  ///< The last that was paid for; free spins repeat it.
    // While this is above 0, a spin request plays a free spin, whatever lines and bet it names.
    int32_t freeSpinsLeft = 0;
    int32_t freeSpinsPlayed = 0;
    // Summed over a series of free spins, and cleared with freeSpinsPlayed when the series ends.
    int64_t freeSpinCoins = 0;
    // The oldest first: dueBonusGame reads the front and settleBonusGame removes it.
    std::deque<int64_t> bonusStakes;

    void fields(auto& io)
    {
        io("wager", wager)("freeSpinsLeft", freeSpinsLeft)("freeSpinsPlayed", freeSpinsPlayed);
        io("freeSpinCoins", freeSpinCoins)("bonusStakes", bonusStakes);
    }
};

struct Visits {
    static constexpr std::string_view kKey = "slots";

    // An entry marks a machine as entered before, and it stays when the player leaves.
    std::map<int32_t, Visit> byTheme;
    int32_t lastThemeId = 0;

    void fields(auto& io) { io("byTheme", byTheme)("lastThemeId", lastThemeId); }
};

// Fits an amount into a narrower message field: 40000 as int16_t becomes 32767. Only the top is
// bounded, so the value must not lie below the range. Payments use the full amount.
template <class Narrow>
Narrow clamped(int64_t value)
{
    return static_cast<Narrow>(std::min<int64_t>(value, std::numeric_limits<Narrow>::max()));
}

// The map is sorted by coins, so the bets come out ascending, as the binary search in isOffered
// needs. Bets of 10 from level 1, 50 from 5 and 100 from 8 give 10 and 50 at level 5.
std::vector<int32_t> betsAt(const SlotTheme& theme, int32_t level)
{
    std::vector<int32_t> bets;
    for (const auto& [coins, fromLevel] : theme.bets) {
        if (level >= fromLevel)
            bets.push_back(coins);
    }
    return bets;
}

bool isOffered(const SlotTheme& theme, int32_t level, int32_t bet)
{
    return std::ranges::binary_search(betsAt(theme, level), bet);
}

std::vector<NetIcon> toWire(const ReelWindow& window)
{
    std::vector<NetIcon> icons;
    icons.reserve(window.icons.size());
    for (const uint8_t icon : window.icons)
        icons.push_back({.iconId = icon});
    return icons;
}

MsgSlotSpinAck describeWindow(const SpinOutcome& outcome)
{
    MsgSlotSpinAck answer;
    answer.coinsWon = clamped<int32_t>(outcome.coins);
    answer.cashWon = clamped<int32_t>(outcome.gems);
    answer.rows = ReelWindow::kRows;
    answer.reels = ReelWindow::kReels;
    answer.grid = toWire(outcome.window);
    return answer;
}

MsgSlotSpinRewardLine describeLines(const SpinOutcome& outcome)
{
    MsgSlotSpinRewardLine message;
    // Lines count from 0 here and from 1 in the message. A line of bonus icons is described too,
    // with 0 coins.
    for (const auto& [line, length, coins] : outcome.lines) {
        auto& described = message.lines.emplace_back();
        described.lineNumber = static_cast<uint8_t>(line + 1);
        described.coins = clamped<int32_t>(coins);
        for (int32_t reel = 0; reel < length; ++reel)
            described.cells.push_back({static_cast<uint8_t>(kPayLines[line][reel]), static_cast<uint8_t>(reel)});
    }
    return message;
}

MsgSlotSyncThemeInfo describeVisit(const SlotTheme& theme, const Visit& visit)
{
    return MsgSlotSyncThemeInfo::of(theme.id, clamped<int16_t>(visit.wager.lines),
                                    clamped<int16_t>(visit.wager.perLine), clamped<int16_t>(visit.freeSpinsLeft),
                                    clamped<uint8_t>(std::ssize(visit.bonusStakes)));
}

MsgSlotEnterThemeAck describeMachine(const SlotTheme& theme, const SlotMachine& machine, const Visit& visit,
                                     int32_t level)
{
    MsgSlotEnterThemeAck answer;
    answer.themeId = theme.id;
    answer.unlockLevel = theme.unlockLevel;
    answer.maxLines = clamped<int16_t>(machine.lines);
    answer.defaultLines = clamped<int16_t>(visit.wager.lines);
    answer.defaultBet = visit.wager.perLine;
    answer.freeSpinsLeft = clamped<int16_t>(visit.freeSpinsLeft);
    answer.fixedBet = theme.fixedBet;
    answer.bets = betsAt(theme, level);
    // The copy counts on the five pays for each icon that findProblem demands.
    for (const auto& [icon, pays] : machine.pays)
        std::ranges::copy(pays, answer.icons.emplace_back(MsgSlotEnterThemeAck::IconInfo{.iconId = icon}).pays.begin());
    return answer;
}

void refuseSpin(Player& player, uint8_t result)
{
    MsgSlotSpinAck answer;
    answer.result = result;
    player.send(answer);
}

}  // namespace

Slots::Slots(World& world) : Feature(world), m_rules(world.rules().read<SlotRules>("slots"))
{
    Rules& rules = world.rules();
    for (const auto& [name, machine] : m_rules.machines) {
        const std::string problem = machine.findProblem();
        rules.require(problem.empty(), strformat("slot machine %s %s", name, problem));
    }
    for (const SlotTheme& theme : m_rules.themes) {
        // A theme needs a bet from the very level that opens it. The front is the lowest, so
        // testing it covers the others.
        const std::vector bets = betsAt(theme, theme.unlockLevel);
        rules.require(m_rules.machines.contains(theme.machine), strformat("slot theme %d has no machine", theme.id));
        rules.require(!bets.empty() && bets.front() > 0, strformat("slot theme %d must offer a bet", theme.id));
    }
    rules.require(m_rules.coinsPerExperience > 0, "slots.coinsPerExperience must be above 0");

    handle(&Slots::onEnterRequest);
    handle(&Slots::onLeaveRequest);
    handle(&Slots::onSpinRequest);
    observe(&Slots::onLevelReached);
}

// The client applies recommendations to the next list that it gets.
void Slots::onLogin(Player& player)
{
    MsgSlotRecommendTheme recommended;
    recommended.themeIds = m_rules.recommended;
    player.send(recommended);
    sendThemeList(player);
}

void Slots::sendThemeList(Player& player) const
{
    const Visits& visits = player.state<Visits>();
    MsgSlotThemeList list;
    list.lastEnteredThemeId = visits.lastThemeId;
    for (const SlotTheme& theme : m_rules.themes) {
        list.themes.push_back({
            .themeId = theme.id,
            .flags = (visits.byTheme.contains(theme.id) ? MsgSlotThemeList::kEntered : 0) |
                     (isUnlocked(player, theme) ? MsgSlotThemeList::kUnlocked : 0),
            .unlockType = static_cast<int8_t>(theme.lock),
            .miniGameId = theme.miniGame,
            .resourceId = theme.resource,
            .unlockLevel = theme.unlockLevel,
            .kind = theme.kind,
            .showIntroduction = theme.introduction && !visits.byTheme.contains(theme.id),
        });
    }
    player.send(list);
}

void Slots::onEnterRequest(Player& player, const MsgSlotEnterThemeReq& request)
{
    const SlotTheme* theme = findTheme(request.themeId);
    // A refusal leaves any seat that the player already has.
    if (!theme || !isUnlocked(player, *theme)) {
        MsgSlotEnterThemeAck refusal;
        refusal.themeId = request.themeId;
        refusal.result = kRefused;
        return player.send(refusal);
    }

    // One seat for each player: entering another machine replaces it. The pointer leads into
    // m_rules.themes, so that vector must not change while anyone is seated.
    m_seats[player.id()] = theme;
    const SlotMachine& machine = machineOf(*theme);
    Visits& visits = player.edit<Visits>();
    visits.lastThemeId = theme->id;
    const auto [entry, firstVisit] = visits.byTheme.try_emplace(theme->id);
    Visit& visit = entry->second;
    // A returning player keeps the last wager unless it has more lines than the machine. Free
    // spins repeat it without another check, so 50 stored lines on a machine of 30 must be
    // replaced here.
    if (firstVisit || visit.wager.lines > machine.lines)
        visit.wager = {machine.lines, m_rules.defaultBet};

    // The pay table is drawn up on the answer, which has no room for the bonus games.
    player.send(MsgSlotThemeSpeciIcon::of(SlotMachine::kIconsToTrigger, SlotMachine::kIconsToTrigger,
                                          clamped<int16_t>(machine.freeSpins.front()), machine.coinsPerGem));
    player.send(describeMachine(*theme, machine, visit, player.level()));
    if (!visit.bonusStakes.empty())
        player.send(describeVisit(*theme, visit));
    if (firstVisit)
        player.send(MsgSlotThemeEnterInfoUp::of(theme->id, 1));
}

void Slots::onLeaveRequest(Player& player, const MsgSlotLeaveThemeReq&)
{
    m_seats.erase(player.id());
    player.send(MsgSlotLeaveThemeAck());
}

void Slots::onSpinRequest(Player& player, const MsgSlotSpinReq& request)
{
    const SlotTheme* theme = seatOf(player);
    if (!theme || theme->id != request.themeId || dueBonusGame(player, theme->id))
        return refuseSpin(player, kRefused);

    // Comes before the request's lines and bet are read: a free spin repeats the stored wager and
    // charges nothing.
    if (const Visit& visit = player.state<Visits>().byTheme.at(theme->id); visit.freeSpinsLeft > 0)
        return play(player, *theme, visit.wager, true);

    const Wager wager{request.lines, request.bet};
    // Checked before the charge, and because evaluate indexes the pay lines up to this count. A
    // wager not on offer drops the player, while a lack of coins only gets an answer.
    if (wager.lines < 1 || wager.lines > machineOf(*theme).lines || !isOffered(*theme, player.level(), wager.perLine))
        return player.drop(strformat("a wager of %d on %d lines is not on offer", wager.perLine, wager.lines));
    if (!player.charge(Reward::coins(wager.total())))
        return refuseSpin(player, kOutOfCoins);
    play(player, *theme, wager, false);
}

void Slots::play(Player& player, const SlotTheme& theme, Wager wager, bool free)
{
    const SpinOutcome outcome = spin(machineOf(theme), wager);

    // The client never takes the wager off its balance, but adds the winnings by itself.
    player.sendBalance();
    // The balance sent just before lacks the wager but not yet holds the winnings. From 1000
    // coins, with a wager of 100 and a win of 250, the client gets 900 and reaches 1150 by itself,
    // as the server does here.
    player.pay(std::array{Reward::coins(outcome.coins), Reward::cash(outcome.gems)});
    player.assumeBalanceKnown();
    player.send(describeWindow(outcome));
    if (outcome.beforeWilds) {
        MsgSlotSpecithemeIcon wilds;
        wilds.gridBeforeWilds = toWire(*outcome.beforeWilds);
        player.send(wilds);
    }
    if (outcome.coins >= m_rules.bigWin * wager.total())
        player.send(MsgSlotBigWin::of(0, outcome.coins));

    Visit& visit = player.edit<Visits>().byTheme[theme.id];
    visit.wager = wager;
    // New free spins are added before the one just played is taken off, so a series goes on when
    // its last spin wins more: 1 left and 10 won make 11, then 10.
    visit.freeSpinsLeft += outcome.freeSpins;
    if (outcome.bonusStake > 0)
        visit.bonusStakes.push_back(outcome.bonusStake);
    if (free) {
        --visit.freeSpinsLeft;
        ++visit.freeSpinsPlayed;
        visit.freeSpinCoins += outcome.coins;
    }
    // Exactly once a spin: the client sees new free spins by comparing each count with the one before.
    player.send(describeVisit(theme, visit));
    // Tested after the count has gone out. The exchanges hand over the totals and clear them for
    // the next series.
    if (free && visit.freeSpinsLeft == 0) {
        player.send(MsgSlotFreespinEnd::of(clamped<int16_t>(std::exchange(visit.freeSpinsPlayed, 0)),
                                           clamped<int32_t>(std::exchange(visit.freeSpinCoins, 0))));
    }
    player.send(describeLines(outcome));

    // A free spin earns no experience and is published as 0 paid. The division rounds down: 250
    // coins at 100 for each point give 2.
    const int64_t paid = free ? 0 : wager.total();
    world().feature<Levels>().addExperience(player, paid / m_rules.coinsPerExperience);
    world().publish(ReelsSpun{player, theme.id, paid, outcome.coins});
}

SpinOutcome Slots::spin(const SlotMachine& machine, Wager wager)
{
    // The queue is shared, so the next spin of any player takes the front. A forced window still
    // passes through evaluate, so wilds spread and lines pay as usual before amend changes the
    // result.
    if (m_forcedSpins.empty())
        return machine.evaluate(machine.spin(world().random()), wager);

    const ForcedSpin forced = std::move(m_forcedSpins.front());
    m_forcedSpins.pop_front();
    SpinOutcome outcome = machine.evaluate(forced.window, wager);
    if (forced.amend)
        forced.amend(outcome);
    return outcome;
}

void Slots::forceSpin(std::string_view rows, std::function<void(SpinOutcome&)> amend)
{
    m_forcedSpins.push_back({ReelWindow::parse(rows), std::move(amend)});
}

std::optional<Slots::BonusGame> Slots::dueBonusGame(const Player& player, int32_t themeId) const
{
    const SlotTheme* theme = seatOf(player);
    if (!theme || theme->id != themeId)
        return std::nullopt;
    const auto& stakes = player.state<Visits>().byTheme.at(themeId).bonusStakes;
    return stakes.empty() ? std::nullopt : std::optional(BonusGame{theme->miniGame, stakes.front()});
}

int32_t Slots::settleBonusGame(Player& player, int32_t themeId, int64_t coinsWon)
{
    auto& visits = player.edit<Visits>().byTheme;
    const auto visit = visits.find(themeId);
    // Goes by the visit and not the seat, so a game can be settled after the player has left the
    // machine. With no stake due nothing is paid, and the 0 returned is the same as after the last
    // one.
    if (visit == visits.end() || visit->second.bonusStakes.empty())
        return 0;
    visit->second.bonusStakes.pop_front();
    player.pay(Reward::coins(coinsWon));
    return static_cast<int32_t>(visit->second.bonusStakes.size());
}

void Slots::onLevelReached(const LevelReached& event)
{
    if (const SlotTheme* theme = seatOf(event.player)) {
        MsgSlotBetInfo offer;
        offer.bets = betsAt(*theme, event.level);
        // Sent only when the new level changes the bets. This looks one level back, and the loop
        // below matches the exact level, so both count on an event for each level gained.
        if (offer.bets != betsAt(*theme, event.level - 1))
            event.player.send(offer);
    }
    for (const SlotTheme& theme : m_rules.themes) {
        // isUnlocked reads the player's own level, which must already be raised when the event
        // arrives.
        if (theme.unlockLevel == event.level && isUnlocked(event.player, theme))
            event.player.send(MsgSlotThemeLockUp::of(theme.id, 0));
    }
}

const SlotTheme* Slots::findTheme(int32_t themeId) const
{
    const auto found = std::ranges::find(m_rules.themes, themeId, &SlotTheme::id);
    return found != m_rules.themes.end() ? &*found : nullptr;
}

const SlotTheme* Slots::seatOf(const Player& player) const
{
    const auto found = m_seats.find(player.id());
    return found != m_seats.end() ? found->second : nullptr;
}

bool Slots::isUnlocked(const Player& player, const SlotTheme& theme)
{
    // The level is needed for each kind of lock. Only SocialLogin asks for more, a bound account;
    // Special opens on the level alone.
    return player.level() >= theme.unlockLevel &&
           (theme.lock != SlotTheme::Lock::SocialLogin || player.state<Credentials>().isBound());
}

}  // namespace server

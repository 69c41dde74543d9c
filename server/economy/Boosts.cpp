#include "server/economy/Boosts.h"

#include "base/Lookup.h"
#include "server/GameEvents.h"
#include "server/Player.h"
#include "server/bingo/BingoEvents.h"
#include "server/economy/TaskProgress.h"

#include <algorithm>

namespace server {
namespace {

constexpr int16_t kWayId = 1;
constexpr int32_t kRollers = 3;
constexpr uint8_t kSpinRefused = 1;
/// Counts travel in 16 bits.
constexpr int32_t kMostOfAKind = 9999;

int32_t countOf(const Player& player, int32_t boostId)
{
    return valueOrEmpty(player.state<OwnedProps>().counts, boostId);
}

}  // namespace

Boosts::Boosts(World& world) : Feature(world), m_settings(world.rules().read<Settings>("boosts"))
{
    const auto& boosts = m_settings.boosts.props;
    world.rules().require(!boosts.empty() && std::ranges::all_of(boosts, [](const auto& b) { return b.odds > 0; }),
                          "boosts.boosts.props must list boosts, each with odds above 0");
    observe(&Boosts::onItemGranted);
    observe(&Boosts::onPickPrizeDrawn);
    handle(&Boosts::onSpin);
    handle(&Boosts::onUpgradeBoost);
    handle(&Boosts::onUpgradePowerUp);
}

void Boosts::onLogin(Player& player)
{
    if (!player.state<OwnedProps>().stocked) {
        player.edit<OwnedProps>().stocked = true;
        for (const auto& [id, count] : m_settings.startingStock)
            add(player, id, count);
    }
    MsgPropConfig config;
    config.buyWays.push_back({.wayId = kWayId, .coinPrice = m_settings.spinPrice});
    player.send(config);
    sendBoosts(player);
    sendPowerUps(player);
    sendFreeSpin(player);
}

void Boosts::onLogout(Player& player, LogoutReason)
{
    m_awaitingFreeSpin.erase(player.id());
}

void Boosts::onTick()
{
    for (const int64_t id : std::set(m_awaitingFreeSpin)) {
        if (Player& player = *world().findPlayer(id); secondsToFreeSpin(player) == 0)
            sendFreeSpin(player);
    }
}

int32_t Boosts::pickOwned(const Player& player) const
{
    std::vector<int32_t> owned;
    for (const auto& [id, count] : player.state<OwnedProps>().counts) {
        if (count > 0)
            owned.push_back(id);
    }
    return owned.empty() ? 0 : world().random().pick(owned);
}

bool Boosts::spend(Player& player, int32_t boostId)
{
    if (countOf(player, boostId) < 1)
        return false;
    --player.edit<OwnedProps>().counts[boostId];
    player.send(MsgPropDataUpdate::of(0, boostId, 1));
    return true;
}

std::array<int32_t, 2> Boosts::strengths(const Player& player, PropId id) const
{
    const PropLadder& ladder = id < PropId::CoinCache ? m_settings.boosts : m_settings.powerUps;
    const auto number = static_cast<int32_t>(id);
    return ladder.strengths(number, ladder.levelOf(player.state<OwnedProps>().levels, number));
}

int32_t Boosts::drawBoost() const
{
    int32_t total = 0;
    for (const PropLadder::Prop& boost : m_settings.boosts.props)
        total += boost.odds;
    int32_t ticket = world().random().between(1, total);
    return std::ranges::find_if(m_settings.boosts.props, [&](const auto& b) { return (ticket -= b.odds) <= 0; })->id;
}

std::map<int32_t, int32_t> Boosts::drawBoosts(int64_t count) const
{
    std::map<int32_t, int32_t> drawn;
    for (int64_t left = std::min<int64_t>(count, kMostOfAKind); left > 0; --left)
        ++drawn[drawBoost()];
    return drawn;
}

/// Returns how many there was room for.
int32_t Boosts::add(Player& player, int32_t boostId, int64_t count)
{
    int32_t& owned = player.edit<OwnedProps>().counts[boostId];
    const auto added = static_cast<int32_t>(std::min<int64_t>(count, kMostOfAKind - owned));
    owned += added;
    return added;
}

void Boosts::onItemGranted(const ItemGranted& event)
{
    const auto& [type, id, count] = event.reward;
    if (type != RewardType::Boost)
        return;
    const auto grant = [&](int32_t boostId, int64_t amount) {
        event.player.send(MsgPropDataUpdate::of(1, boostId, add(event.player, boostId, amount)));
    };
    if (id != 0) {
        grant(id, count);
    } else {
        for (const auto& [boostId, amount] : drawBoosts(count))
            grant(boostId, amount);
    }
    world().publish(BoostsGained{event.player});
}

void Boosts::onPickPrizeDrawn(const PickPrizeDrawn& event)
{
    if (event.prize.type == RewardType::Boost && event.prize.id == 0)
        event.prize.id = drawBoost();
}

void Boosts::onSpin(Player& player, const MsgPropBuyReq& request)
{
    MsgPropBuyAck answer;
    answer.wayId = request.wayId;
    const bool free = secondsToFreeSpin(player) == 0;
    if (request.wayId != kWayId || (!free && !player.charge(Reward::coins(m_settings.spinPrice)))) {
        answer.result = kSpinRefused;
        return player.send(answer);
    }

    for (const auto& [id, count] : drawBoosts(kRollers))
        answer.boosts[id] = static_cast<int16_t>(add(player, id, count));
    player.send(answer);
    if (free) {
        player.edit<OwnedProps>().nextFreeSpin = world().unixTime() + m_settings.freeSpinSeconds;
        sendFreeSpin(player);
    }
    world().publish(BoostsGained{player});
    world().publish(TaskProgress{player, TaskType::BuyBoosts, kRollers});
}

int64_t Boosts::secondsToFreeSpin(const Player& player) const
{
    return std::max<int64_t>(player.state<OwnedProps>().nextFreeSpin - world().unixTime(), 0);
}

void Boosts::sendFreeSpin(Player& player)
{
    const int64_t seconds = secondsToFreeSpin(player);
    if (seconds > 0)
        m_awaitingFreeSpin.insert(player.id());
    else
        m_awaitingFreeSpin.erase(player.id());
    player.send(MsgUpdateFreebuyTime::of(static_cast<int32_t>(seconds), seconds == 0 ? 1 : 0));
}

Boosts::Standing Boosts::standingOf(const Player& player, const PropLadder& ladder, int32_t id)
{
    const int32_t level = ladder.levelOf(player.state<OwnedProps>().levels, id);
    return {level, ladder.stepFrom(level), ladder.strengths(id, std::min(level + 1, ladder.topLevel()))};
}

// Every boost is listed, owned or not: the shop shows only those that the client has a record of.
void Boosts::sendBoosts(Player& player) const
{
    const PropLadder& ladder = m_settings.boosts;
    MsgPropDataInit list;
    list.nextUpgradeId = ladder.next(player.state<OwnedProps>().levels);
    for (const PropLadder::Prop& boost : ladder.props) {
        const auto [level, step, values] = standingOf(player, ladder, boost.id);
        list.boosts.push_back({
            .boostId = boost.id,
            .count = static_cast<int16_t>(countOf(player, boost.id)),
            .level = static_cast<int16_t>(level),
            .upgradeCost = step.coins,
            .requiredLevel = static_cast<int16_t>(step.playerLevel),
            .values = {values[0], values[1], 0},
        });
    }
    player.send(list);
}

void Boosts::sendPowerUps(Player& player) const
{
    const PropLadder& ladder = m_settings.powerUps;
    MsgSpecialConfig list;
    list.nextUpgradeId = ladder.next(player.state<OwnedProps>().levels);
    for (const PropLadder::Prop& powerUp : ladder.props) {
        const auto [level, step, values] = standingOf(player, ladder, powerUp.id);
        list.powerUps.push_back({powerUp.id, level, step.coins, step.playerLevel, values});
    }
    player.send(list);
}

Boosts::UpgradeResult Boosts::upgrade(Player& player, const PropLadder& ladder, int32_t id)
{
    if (id == 0 || id != ladder.next(player.state<OwnedProps>().levels))
        return UpgradeResult::NotNext;
    const Standing standing = standingOf(player, ladder, id);
    if (player.level() < standing.step.playerLevel)
        return UpgradeResult::LevelTooLow;
    if (!player.charge(Reward::coins(standing.step.coins)))
        return UpgradeResult::TooPoor;
    player.edit<OwnedProps>().levels[id] = standing.level + 1;
    return UpgradeResult::Upgraded;
}

void Boosts::onUpgradeBoost(Player& player, const MsgPropUplevReq& request)
{
    const PropLadder& ladder = m_settings.boosts;
    const UpgradeResult result = upgrade(player, ladder, request.boostId);
    const auto [level, step, values] = standingOf(player, ladder, request.boostId);
    player.send(MsgPropUplevAck::of(static_cast<uint8_t>(result), request.boostId, static_cast<int16_t>(level),
                                    step.coins, static_cast<int16_t>(step.playerLevel),
                                    ladder.next(player.state<OwnedProps>().levels),
                                    std::array{values[0], values[1], 0}));
    if (result == UpgradeResult::Upgraded)
        world().publish(TaskProgress{player, TaskType::UpgradeBoosts});
}

void Boosts::onUpgradePowerUp(Player& player, const MsgSpecialLevelUpReq& request)
{
    const PropLadder& ladder = m_settings.powerUps;
    const UpgradeResult result = upgrade(player, ladder, request.powerUpId);
    const auto [level, step, values] = standingOf(player, ladder, request.powerUpId);
    player.send(MsgSpecialLevelUpAck::of(request.powerUpId, static_cast<int32_t>(result), level, step.coins,
                                         step.playerLevel, ladder.next(player.state<OwnedProps>().levels), values));
    if (result == UpgradeResult::Upgraded)
        world().publish(TaskProgress{player, TaskType::UpgradePowerUps});
}

}  // namespace server

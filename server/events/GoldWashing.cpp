/*
 * Runs each player's machines through a cycle: Broken, GatheringComplete once the parts are handed
 * in, Working after the repair, then Broken again. Parts come from daubed cells, purchases and
 * give. onTick drives work, which goes by stored due times, so a machine catches up on what fell
 * due while its player was away. Finds wait in the bag and are paid only by onCollectBag; the haul
 * just feeds the message sent at a breakdown.
 */
#include "server/events/GoldWashing.h"

#include "base/Lookup.h"
#include "server/GameEvents.h"
#include "server/events/RewardLists.h"

#include <utility>

namespace server {

/// One of a player's machines.
struct Machine {
    // Also the state of a machine that has no record yet, so each begins by needing its parts.
    MachineState state = MachineState::Broken;
    // Unix time. It keeps its old value after a breakdown, and secondsUntil then makes it 0.
    int64_t breaksAt = 0;
    int64_t digsAt = 0;  ///< 0 while no dig is under way.
    // Dug up but not yet paid. It outlasts a breakdown and can still be collected then.
    std::vector<Reward> bag;
    std::vector<Reward> haul;  ///< All that it has dug up since its repair.

    void fields(auto& io) { io("state", state)("breaksAt", breaksAt)("digsAt", digsAt)("bag", bag)("haul", haul); }
};

namespace {

using DugReward = MsgGoldWashingRewardInfo::_ST_GOLD_REWARD;

constexpr size_t kBagSize = 2;
constexpr uint32_t kRefused = 1;
constexpr uint32_t kTooFewCoins = 2;
constexpr uint32_t kTooLittleCash = 3;

struct MineState {
    static constexpr std::string_view kKey = "goldWashing";

    std::map<int32_t, int32_t> parts;
    std::map<int32_t, Machine> machines;

    void fields(auto& io) { io("parts", parts)("machines", machines); }
};

const Machine& machineOf(const Player& player, int32_t machineId)
{
    return valueOrEmpty(player.state<MineState>().machines, machineId);
}

void sendParts(Player& player)
{
    MsgGoldWashingParts message;
    for (const auto& [partId, count] : player.state<MineState>().parts)
        message.parts.push_back({partId, count});
    player.send(message);
}

void appendBag(std::vector<DugReward>& list, int32_t machineId, std::span<const Reward> bag)
{
    for (const Reward& reward : bag)
        list.push_back({machineId, reward.toWire()});
}

}  // namespace

GoldWashing::GoldWashing(World& world) : Feature(world), m_settings(world.rules().read<Settings>("goldWashing"))
{
    handle(&GoldWashing::onBuyPart);
    handle(&GoldWashing::onRepair);
    handle(&GoldWashing::onCollectBag);
    observe(&GoldWashing::onCellDaubed);
}

/// The machines are told as they were left; the next tick brings the news of what they have done since.
void GoldWashing::onLogin(Player& player)
{
    sendConfig(player);
    sendParts(player);
    MsgGoldWashingRewardInfo bags;
    for (const auto& [machineId, machine] : player.state<MineState>().machines)
        appendBag(bags.rewards, machineId, machine.bag);
    player.send(bags);
}

void GoldWashing::onTick()
{
    for (Player* player : world().onlinePlayers()) {
        for (const auto& [machineId, model] : m_settings.machines)
            work(*player, machineId, model);
    }
}

void GoldWashing::give(Player& player, int32_t partId, int32_t count)
{
    player.edit<MineState>().parts[partId] += count;
    MsgGoldWashingParts message;
    // Marks the count as an increase; sendParts sends totals.
    message.add = 1;
    message.parts = {{partId, count}};
    player.send(message);
}

int32_t GoldWashing::secondsUntil(int64_t time) const
{
    // A time that has passed, or the 0 that means no dig, gives 0.
    return static_cast<int32_t>(std::max<int64_t>(time - world().unixTime(), 0));
}

void GoldWashing::sendConfig(Player& player) const
{
    MsgGoldWashingConfig config;
    for (const auto& [machineId, model] : m_settings.machines) {
        const Machine& machine = machineOf(player, machineId);
        MsgGoldWashingConfig::_ST_MACHINE_INFO& info = config.machines.emplace_back();
        info.machineId = machineId;
        info.state = machine.state;
        info.workSeconds = secondsUntil(machine.breaksAt);
        info.digSeconds = secondsUntil(machine.digsAt);
        info.digPeriod = m_settings.digSeconds;
        info.gatherRewardType = model.gatherReward.type;
        info.gatherRewardCount = static_cast<int32_t>(model.gatherReward.count);
        for (const Need& need : model.needs)
            info.partsNeeded.push_back(
                {need.part, need.count, need.price.type, static_cast<int32_t>(need.price.count)});
    }
    for (const auto& [partId, rooms] : m_settings.drops.rooms)
        config.partSources.push_back({partId, rooms});
    player.send(config);
}

void GoldWashing::sendState(Player& player, int32_t machineId) const
{
    const Machine& machine = machineOf(player, machineId);
    player.send(MsgGoldWashingMachineState::of(machineId, machine.state, secondsUntil(machine.breaksAt),
                                               secondsUntil(machine.digsAt)));
}

/// Does all that has fallen due, however long ago.
void GoldWashing::work(Player& player, int32_t machineId, const Model& model) const
{
    const int64_t now = world().unixTime();
    const auto digIsDue = [now](const Machine& machine) { return machine.digsAt != 0 && machine.digsAt <= now; };
    const Machine& before = machineOf(player, machineId);
    // With nothing due, returns before the record is edited or a state sent, as this runs on every
    // tick.
    if (before.state != MachineState::Working || (!digIsDue(before) && now < before.breaksAt))
        return;

    Machine& machine = player.edit<MineState>().machines[machineId];
    MsgGoldWashingRewardInfo dug;
    // Digs come before the breakdown, so that those which ended in time are part of the haul
    // reported with it. A full bag ends the loop at the latest.
    while (digIsDue(machine)) {
        const Reward find = model.finds.empty() ? Reward{} : world().random().pick(model.finds);
        machine.bag.push_back(find);
        addToPile(machine.haul, find);
        dug.rewards.push_back({machineId, find.toWire()});
        // The next dig starts when this one ended, not now. With digs of 600 seconds, a repair at
        // 0 and a breakdown at 1500, a first look at 2000 does the digs due at 600 and 1200, which
        // fill the bag, and then breaks the machine.
        planDig(machine, machine.digsAt);
    }
    if (!dug.rewards.empty())
        player.send(dug);
    if (now >= machine.breaksAt) {
        machine.state = MachineState::Broken;
        MsgGoldWashingMachineBroken broken;
        broken.machineId = machineId;
        // Empties the haul for the next run, but leaves the bag to be collected.
        broken.rewards = toWire(std::exchange(machine.haul, {}));
        player.send(broken);
    }
    sendState(player, machineId);
}

/// No dig begins with a full bag, or too late to end.
void GoldWashing::planDig(Machine& machine, int64_t from) const
{
    const int64_t end = from + m_settings.digSeconds;
    // A dig may end in the very second of the breakdown: from 1000 with 600 seconds, digsAt
    // becomes 1600 if breaksAt is 1600, but 0 if it is 1500.
    machine.digsAt = machine.bag.size() < kBagSize && end <= machine.breaksAt ? end : 0;
}

void GoldWashing::onBuyPart(Player& player, const MsgGoldWashingBuyPartReq& request)
{
    const std::vector<Need>& needs = valueOrEmpty(m_settings.machines, request.machineId).needs;
    const auto need = std::ranges::find(needs, request.partId, &Need::part);
    uint32_t result = 0;
    // An unknown machine has an empty list of needs and ends here too. The price is charged only
    // after this test, so a refused part costs nothing.
    if (need == needs.end())
        result = kRefused;
    else if (!player.charge(need->price))
        result = need->price.type == RewardType::Coins ? kTooFewCoins : kTooLittleCash;
    else
        give(player, request.partId, 1);
    player.send(MsgGoldWashingBuyPartAck::of(result, request.machineId));
}

void GoldWashing::onRepair(Player& player, const MsgGoldWashingRepairReq& request)
{
    const Model* model = findValue(m_settings.machines, request.machineId);
    if (!model)
        player.drop("asked to repair a machine that does not exist");
    else if (request.mode == MsgGoldWashingRepairReq::Mode::Repair)
        repair(player, request.machineId, *model);
    else
        collectGatherReward(player, request.machineId, *model);
}

/// Uses the parts up.
void GoldWashing::collectGatherReward(Player& player, int32_t machineId, const Model& model) const
{
    const bool gathered = std::ranges::all_of(model.needs, [&](const Need& need) {
        return valueOrEmpty(player.state<MineState>().parts, need.part) >= need.count;
    });
    // Checking for Broken limits the reward to once per breakdown: holding enough parts again does
    // not help while the machine awaits repair or works.
    if (!gathered || machineOf(player, machineId).state != MachineState::Broken) {
        player.send(MsgGoldWashingRepairAck::of(kRefused, machineId, RewardType::None, 0));
        sendState(player, machineId);
        return;
    }

    MineState& mine = player.edit<MineState>();
    for (const Need& need : model.needs)
        mine.parts[need.part] -= need.count;
    // Changed before the reward is paid, so a repeated request is refused.
    mine.machines[machineId].state = MachineState::GatheringComplete;
    sendParts(player);
    player.send(MsgGoldWashingRepairAck::of(0u, machineId, model.gatherReward.type, model.gatherReward.toWire().count));
    player.pay(model.gatherReward);
}

void GoldWashing::repair(Player& player, int32_t machineId, const Model& model) const
{
    // Only a machine whose parts have been handed in starts. In any other state nothing changes,
    // and the answer is the state as it stands.
    if (machineOf(player, machineId).state == MachineState::GatheringComplete) {
        Machine& machine = player.edit<MineState>().machines[machineId];
        machine.state = MachineState::Working;
        // Must be set before planDig, which compares the end of the dig with it. If the bag is
        // still full from the last run, no dig begins until it is collected.
        machine.breaksAt = world().unixTime() + model.workSeconds;
        planDig(machine, world().unixTime());
    }
    sendState(player, machineId);
}

void GoldWashing::onCollectBag(Player& player, const MsgGoldWashingRewardReq& request)
{
    MsgGoldWashingRewardAck answer;
    if (machineOf(player, request.machineId).bag.empty()) {
        player.send(answer);
        return;
    }

    Machine& machine = player.edit<MineState>().machines[request.machineId];
    // Emptied before planDig, which would otherwise see a full bag, and before the payment, so a
    // second request finds nothing.
    const std::vector<Reward> bag = std::exchange(machine.bag, {});
    answer.result = 0;
    appendBag(answer.rewards, request.machineId, bag);
    player.send(answer);
    // Restarts a machine that stood idle; a dig under way keeps its time. The idle time is not
    // made up: with digs of 600 seconds, a bag filled at 1200 and collected at 3000 gets its next
    // find at 3600, if the machine lasts until then.
    if (machine.state == MachineState::Working && machine.digsAt == 0) {
        planDig(machine, world().unixTime());
        sendState(player, request.machineId);
    }
    player.pay(bag);
}

void GoldWashing::onCellDaubed(const CellDaubed& event)
{
    if (const auto part = m_settings.drops.roll(world().random(), event.roomId)) {
        // Counted here and not through give, which would send a MsgGoldWashingParts for the same
        // part as well.
        ++event.player.edit<MineState>().parts[*part];
        event.player.send(MsgGoldWashingObtainPart::of(*part, 1, event.card, event.row, event.column));
    }
}

}  // namespace server

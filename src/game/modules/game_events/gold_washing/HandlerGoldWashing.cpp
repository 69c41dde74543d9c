/*
 * Holds the client's picture of the gold washing machines, their parts, bags and timers. Requests
 * change nothing here: the server's messages do, and each handler stores the new data before it
 * raises an event, so that listeners can read it back at once. `loadComponentXml` must run before
 * the machine list arrives, because drop rooms are written only into parts already known. Timers
 * and bags also decide which notifications the device is given.
 */
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"

#include "base/LogUtil.h"
#include "base/Lookup.h"
#include "base/Saturating.h"
#include "base/Xml.h"
#include "game/modules/game_events/gold_washing/DialogRepairParts.h"
#include "game/modules/mise/NotificationMgr.h"
#include "game/scene/SceneMgr.h"

#include <algorithm>

namespace {

using Event = HandlerGoldWashingEvent;

/// Notifications reckon with this, whatever the machine's own period is.
constexpr int64_t kDigPeriod = 3600;

// One acknowledgement serves both modes of the repair request, and these results tell them apart.
// Other results change nothing.
constexpr uint32_t kGatherRewardPaid = 0;
constexpr uint32_t kRepairAnswered = 2;

/// A bag that would fill up only after the machine has stopped never does.
void notifyBagFull(const HandlerGoldWashing::MachineInfo& machine, bool bagIsEmpty)
{
    // With 600 seconds to the next dig, a bag holding one reward fills at 600, an empty one at 600
    // + 3600 = 4200. If the machine works for 4000 more seconds, only the first is announced. The
    // sum is made in 64 bits so that it cannot overflow.
    const int64_t delay = machine.digSeconds + (bagIsEmpty ? kDigPeriod : 0);
    if (delay < machine.workSeconds)
        NotificationMgr::getInstance().notification(EM_NOTIFYTYPE::GOLD_BAG_FULL, static_cast<int32_t>(delay));
}

}  // namespace

HandlerGoldWashing& HandlerGoldWashing::getInstance()
{
    static HandlerGoldWashing instance;
    return instance;
}

bool HandlerGoldWashing::initialize()
{
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingConfig);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingParts);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingBuyPartAck);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingRepairAck);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingRewardAck);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingRewardInfo);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingObtainPart);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingMachineState);
    subscribeMessage(this, &HandlerGoldWashing::onMsgGoldWashingMachineBroken);
    return true;
}

bool HandlerGoldWashing::terminate()
{
    m_workTimers.clear();
    m_digTimers.clear();
    return true;
}

bool HandlerGoldWashing::reset()
{
    // The part and machine configs are kept, since they come from the XML and not from the
    // server's messages.
    m_machines.clear();
    m_runRewards.clear();
    m_bags.clear();
    m_collectedRewards.clear();
    m_buyResult = BUY_RESULT::NONE;
    m_fullBags = 0;
    return true;
}

void HandlerGoldWashing::loadComponentXml()
{
    const auto document = Xml::load("config/components.xml");
    for (const TiXmlElement* part : Xml::children(Xml::root(document), "component")) {
        const int32_t id = Xml::getInt(part, "id");
        // The rooms stay empty until `onMsgGoldWashingConfig` brings them. If an id occurs twice,
        // the first entry stays.
        m_partConfigs.try_emplace(id,
                                  PART_CFG_tag{id, Xml::getString(part, "image_id"), Xml::getString(part, "name"), {}});
    }
    for (const TiXmlElement* machine : Xml::children(Xml::root(document), "machine")) {
        const MACHINE_CFG_tag config{
            .id = Xml::getInt(machine, "id"),
            .name = Xml::getString(machine, "name"),
            .imageId = Xml::getString(machine, "image_id"),
            .digPosition = {Xml::getFloat(machine, "digPosX"), Xml::getFloat(machine, "digPosY")},
            .position = {Xml::getFloat(machine, "posX"), Xml::getFloat(machine, "posY")},
        };
        m_machineConfigs.try_emplace(config.id, config);
    }
}

void HandlerGoldWashing::requestBuyComponent(int32_t machineId, int32_t partId)
{
    sendMessage(MsgGoldWashingBuyPartReq::of(machineId, partId));
}

void HandlerGoldWashing::requestCollectGatherReward(int32_t machineId)
{
    // Collecting the gather reward travels as a repair request with its own mode, so its answer
    // arrives in `onMsgGoldWashingRepairAck`.
    sendMessage(MsgGoldWashingRepairReq::of(MsgGoldWashingRepairReq::Mode::CollectGatherReward, machineId));
}

void HandlerGoldWashing::requestRepairMachine(int32_t machineId)
{
    if (machineId != 0)
        sendMessage(MsgGoldWashingRepairReq::of(MsgGoldWashingRepairReq::Mode::Repair, machineId));
}

void HandlerGoldWashing::requestCollectDigReward(int32_t machineId)
{
    // Nothing is sent for a bag without rewards.
    if (isBagHasRewardUnCollect(machineId))
        sendMessage(MsgGoldWashingRewardReq::of(machineId));
}

// The pointer leads into `m_machines`. Do not keep it across a new machine list or a `reset`,
// which replace or clear the vector.
const HandlerGoldWashing::MachineInfo* HandlerGoldWashing::getMachineInfoById(int32_t machineId) const
{
    const auto found = std::ranges::find(m_machines, machineId, &MachineInfo::machineId);
    return found != m_machines.end() ? &*found : nullptr;
}

const HandlerGoldWashing::MACHINE_CFG_tag* HandlerGoldWashing::findMachineCfgById(int32_t machineId) const
{
    return findValue(m_machineConfigs, machineId);
}

const HandlerGoldWashing::PART_CFG_tag* HandlerGoldWashing::findComponentCfgById(int32_t partId) const
{
    return findValue(m_partConfigs, partId);
}

int32_t HandlerGoldWashing::getPartCountById(int32_t partId) const
{
    return valueOrEmpty(m_partCounts, partId);
}

// Null means that the machine is unknown or does not need this part. The pointer lives no longer
// than the one from `getMachineInfoById`.
const HandlerGoldWashing::PartDef* HandlerGoldWashing::getPartDefById(int32_t machineId, int32_t partId) const
{
    const MachineInfo* machine = getMachineInfoById(machineId);
    if (!machine)
        return nullptr;
    const auto found = std::ranges::find(machine->partsNeeded, partId, &PartDef::partId);
    return found != machine->partsNeeded.end() ? &*found : nullptr;
}

int32_t HandlerGoldWashing::getPartPriceById(int32_t machineId, int32_t partId) const
{
    const PartDef* need = getPartDefById(machineId, partId);
    // 0 also stands for a part that the machine does not need; `getPartDefById` tells the two
    // apart.
    return need ? need->price : 0;
}

bool HandlerGoldWashing::isGatherComplete(int32_t machineId) const
{
    const MachineInfo* machine = getMachineInfoById(machineId);
    // Needing 3 and 2 while holding 3 and 1 is not complete. An unknown machine is never complete,
    // whereas one that needs no parts always is.
    return machine && std::ranges::all_of(machine->partsNeeded, [this](const PartDef& need) {
               return getPartCountById(need.partId) >= need.countNeeded;
           });
}

int32_t HandlerGoldWashing::getRemainWorkTime(int32_t machineId) const
{
    return valueOrEmpty(m_workTimers, machineId).getRemain();
}

int32_t HandlerGoldWashing::getRemainDigTime(int32_t machineId) const
{
    return valueOrEmpty(m_digTimers, machineId).getRemain();
}

const std::vector<_ST_REWARD>& HandlerGoldWashing::getBagRewardInfo(int32_t machineId) const
{
    // The reference may lead into `m_bags`, so it must not be used after `clearBagRewardInfo` has
    // erased the bag.
    return valueOrEmpty(m_bags, machineId);
}

const std::vector<_ST_REWARD>& HandlerGoldWashing::getTotalRewardAtRunning(int32_t machineId) const
{
    return valueOrEmpty(m_runRewards, machineId);
}

void HandlerGoldWashing::onMsgGoldWashingConfig(const MsgGoldWashingConfig& message)
{
    // Replaces the whole list, so pointers to earlier machines or their parts are no longer valid.
    m_machines = message.machines;
    for (const MachineInfo& machine : m_machines) {
        if (machine.workSeconds > 0)
            startWorkTimer(machine);
        if (machine.digSeconds > 0)
            startDigTimer(machine);
    }
    for (const MsgGoldWashingConfig::PartSource& source : message.partSources) {
        // Sources for parts that the XML does not have are dropped.
        if (PART_CFG_tag* part = findValue(m_partConfigs, source.partId))
            part->roomIds = source.roomIds;
    }
    raise(Event::EVENT_INIT_MACHINE_LIST);
    LogUtil::debug("Get Machine Config");
}

void HandlerGoldWashing::onMsgGoldWashingParts(const MsgGoldWashingParts& message)
{
    // The same message either adds or replaces. With 4 held, a count of 2 makes 6 when adding,
    // with an event for each part, and 2 when replacing, with one event at the end.
    if (message.add != 0) {
        for (const auto& part : message.parts)
            updatePartItemCount(part.partId, part.count);
        return;
    }
    m_partCounts.clear();
    for (const auto& part : message.parts)
        m_partCounts.try_emplace(part.partId, part.count);
    raise(Event::EVENT_INIT_GOLD_WASHING_ITEM);
}

void HandlerGoldWashing::onMsgGoldWashingBuyPartAck(const MsgGoldWashingBuyPartAck& message)
{
    // Stored before the event, because `DialogBuyComponent` reads the result while handling it.
    m_buyResult = static_cast<BUY_RESULT>(message.result);
    raise(Event::EVENT_BUY_PART_RET, message.machineId);
}

void HandlerGoldWashing::onMsgGoldWashingRepairAck(const MsgGoldWashingRepairAck& message)
{
    LogUtil::debug("onMsgGoldWashingRepairAck Result = %d", message.result);
    if (message.result == kGatherRewardPaid) {
        // The reward is set first, since `setMachineState` already raises an event of its own
        // before the one below.
        m_gatherReward = message.reward;
        setMachineState(message.machineId, MachineState::GatheringComplete, 0, 0);
        raise(Event::EVENT_COLLECT_REPAIR_REWARD_RET, message.machineId);
    } else if (message.result == kRepairAnswered) {
        raise(Event::EVENT_REPAIR_MACHINE_RET);
    }
}

void HandlerGoldWashing::onMsgGoldWashingRewardAck(const MsgGoldWashingRewardAck& message)
{
    m_collectedRewards = message.rewards;
    // The first reward's machine stands for the whole answer, and only its bag is emptied. An
    // empty answer clears no bag but is still announced, with machine 0.
    const int32_t machineId = message.rewards.empty() ? 0 : message.rewards.front().machineId;
    if (!message.rewards.empty())
        clearBagRewardInfo(machineId);
    raise(Event::EVENT_COLLECT_DIG_REWARD_RET, machineId);
}

void HandlerGoldWashing::onMsgGoldWashingRewardInfo(const MsgGoldWashingRewardInfo& message)
{
    if (message.kind > 1)
        return;
    for (const DugReward& dug : message.rewards) {
        // A machine's first reward creates its bag. Listeners are told of each reward before the
        // full bags are recounted, so the count is up to date only from the capacity event on.
        m_bags[dug.machineId].push_back(dug.reward);
        raise(Event::EVENT_UPDATE_DIG_REWARD, dug.machineId);
    }
    countFullBags();
}

void HandlerGoldWashing::onMsgGoldWashingObtainPart(const MsgGoldWashingObtainPart& message)
{
    // The count is updated, and its own event raised, before the second event tells on which cell
    // the part was found.
    updatePartItemCount(message.partId, message.count);
    Event event(Event::EVENT_GET_PART_FROM_BINGO_THEME);
    event.value = message.partId;
    event.count = message.count;
    event.cell = {.card = message.card, .row = message.row, .column = message.column};
    dispatchEvent(event);
}

void HandlerGoldWashing::onMsgGoldWashingMachineState(const MsgGoldWashingMachineState& message)
{
    setMachineState(message.machineId, message.state, message.workSeconds, message.digSeconds);
}

void HandlerGoldWashing::onMsgGoldWashingMachineBroken(const MsgGoldWashingMachineBroken& message)
{
    // Must be stored before the dialog is shown, which reads these rewards by machine id.
    m_runRewards[message.machineId] = message.rewards;
    m_lastBrokenMachine = message.machineId;
    showRepairDialog(message.machineId);
}

void HandlerGoldWashing::setMachineState(int32_t machineId, MachineState state, int32_t workSeconds, int32_t digSeconds)
{
    const auto machine = std::ranges::find(m_machines, machineId, &MachineInfo::machineId);
    if (machine == m_machines.end())
        return;
    // Read before the state is overwritten. The dialog appears only on the step from working to
    // broken, so a repeated broken state does not bring it up again.
    const bool wasWorking = machine->state == MachineState::Working;
    machine->state = state;
    machine->workSeconds = workSeconds;
    machine->digSeconds = digSeconds;

    if (state == MachineState::Working) {
        // Both times are already stored by now, as the bag notification compares the dig time with
        // the work time.
        startDigTimer(*machine);
        startWorkTimer(*machine);
    } else if (wasWorking && state == MachineState::Broken) {
        showRepairDialog(machineId);
    }
    raise(Event::EVENT_SYNC_MACHINE_STATE, machineId);
}

void HandlerGoldWashing::startWorkTimer(const MachineInfo& machine)
{
    m_workTimers[machine.machineId].startup(machine.workSeconds);
    NotificationMgr::getInstance().notification(EM_NOTIFYTYPE::GOLD_WORK_ENDED, machine.workSeconds);
}

void HandlerGoldWashing::startDigTimer(const MachineInfo& machine)
{
    m_digTimers[machine.machineId].startup(machine.digSeconds);
    // Whether the bag holds anything decides if one dig or two are needed to fill it.
    notifyBagFull(machine, !isBagHasRewardUnCollect(machine.machineId));
}

/// A half-full bag is about to be emptied, and so will be full one dig later than the device was told.
void HandlerGoldWashing::delNotify(int32_t machineId) const
{
    const MachineInfo* machine = getMachineInfoById(machineId);
    // An empty bag was already reckoned with the extra dig, and a fuller one has no coming
    // notification to move.
    if (!machine || getBagRewardInfo(machineId).size() != 1)
        return;
    // The old notification was set for `digSeconds`, so that delay is given to remove it. With 600
    // it moves to 4200, or goes altogether if the machine stops by then.
    NotificationMgr::getInstance().delNotification(EM_NOTIFYTYPE::GOLD_BAG_FULL, machine->digSeconds);
    // The reward is still in the bag at this point, so it is declared empty explicitly.
    notifyBagFull(*machine, true);
}

void HandlerGoldWashing::updatePartItemCount(int32_t partId, int32_t count)
{
    // A part not seen before starts at 0. The sum stops at the limit of the type and does not wrap
    // round.
    m_partCounts[partId] = saturating::add(m_partCounts[partId], count);
    raise(Event::EVENT_UPDATE_GOLD_WASHING_ITEM, partId);
}

void HandlerGoldWashing::clearBagRewardInfo(int32_t machineId)
{
    // Must come before the erase, because it looks at how many rewards the bag still holds.
    delNotify(machineId);
    m_bags.erase(machineId);
    countFullBags();
    raise(Event::EVENT_UPDATE_DIG_REWARD, machineId);
}

void HandlerGoldWashing::countFullBags()
{
    // Counted anew from the bags each time, so adding and erasing need not keep a running total.
    m_fullBags = static_cast<int32_t>(
        std::ranges::count_if(m_bags, [](const auto& bag) { return bag.second.size() >= kBagSize; }));
    raise(Event::EVENT_UPDATE_BAG_CAPACITY_STATE);
}

void HandlerGoldWashing::showRepairDialog(int32_t machineId)
{
    SceneMgr& scenes = SceneMgr::getInstance();
    // In other scenes the dialog waits, and the end of a scene transition leads to another
    // attempt.
    if (scenes.getCurrSceneId() != SCENE_IDS::LOBBY && scenes.getCurrSceneId() != SCENE_IDS::ROOM) {
        scenes.registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &HandlerGoldWashing::onSceneChanged);
        return;
    }
    // Ends the waiting, so that later scene changes do not bring the dialog up again.
    scenes.unregisterEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &HandlerGoldWashing::onSceneChanged);
    DialogRepairParts& dialog = DialogRepairParts::getInstance();
    dialog.show();
    dialog.setupUi(machineId);
}

void HandlerGoldWashing::raise(std::string_view id, int32_t value)
{
    // The value is a machine id or a part id, depending on the event.
    Event event(id);
    event.value = value;
    dispatchEvent(event);
}

/*
 * Counts what players do for life and pays for the task stages that they collect. Game events,
 * TaskProgress and two client requests raise a count per type through advance, which then
 * announces completed tasks; levels, attendance days and rooms played in are looked up instead. No
 * task's state is stored: standing works it out afresh from the rules and the player's record.
 * Claiming only moves the player up one stage, and the same count is then held against the next
 * target.
 */
#include "server/economy/Tasks.h"

#include "base/Format.h"
#include "base/Lookup.h"
#include "protocol/PlayerMessages.h"
#include "server/GameEvents.h"
#include "server/economy/TaskProgress.h"
#include "server/features/Role.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

struct TaskRecord {
    static constexpr std::string_view kKey = "tasks";

    std::map<int32_t, int64_t> counts;  ///< By type.
    std::set<int32_t> roomsPlayed;
    // How many stages have been collected, which is also the index of the open one; no entry means
    // the first.
    std::map<int32_t, uint32_t> stagesCollected;  ///< By task id.

    void fields(auto& io) { io("counts", counts)("roomsPlayed", roomsPlayed)("stagesCollected", stagesCollected); }
};

/// What is held against the target. A room that has been played in counts as its id.
int64_t measure(const Player& player, TaskType type, int32_t target)
{
    const TaskRecord& record = player.state<TaskRecord>();
    switch (type) {
    // The target is a room id, not an amount: for room 3 this gives 3 once it has been played in
    // and 0 before, so standing can compare it like a count.
    case TaskType::PlayInRoom: return record.roomsPlayed.contains(target) ? target : 0;
    case TaskType::ReachLevel: return player.level();
    case TaskType::ComeOnDays: return player.state<Attendance>().days;
    default: return valueOrEmpty(record.counts, static_cast<int32_t>(type));
    }
}

}  // namespace

Tasks::Tasks(World& world) : Feature(world), m_tasks(world.rules().read<std::vector<Task>>("tasks"))
{
    for (const Task& task : m_tasks) {
        // findTask returns the first match, so a later task with the same id gets another
        // element's address and fails.
        world.rules().require(findTask(task.id) == &task, strformat("tasks lists task %d twice", task.id));
        // standing reads stages.back(), which needs at least one stage.
        world.rules().require(!task.stages.empty(), strformat("task %d has no stages", task.id));
        world.rules().require(task.rewardType == RewardType::Coins || task.rewardType == RewardType::Cash,
                              strformat("task %d must pay coins or cash", task.id));
    }

    handle(&Tasks::onProgressQuery);
    handle(&Tasks::onClaim);
    handle(&Tasks::onReport);
    handle(&Tasks::onHeadChosen);

    observe(&Tasks::onTaskProgress);
    observe(&Tasks::onLevelReached);
    observe(&Tasks::onCellDaubed);
    observe(&Tasks::onBingoWon);
    observe(&Tasks::onRoundOver);
    observe(&Tasks::onReelsSpun);
    observe(&Tasks::onPurchaseMade);
}

void Tasks::onLogin(Player& player)
{
    MsgEarnCoinInit list;
    for (const Task& task : m_tasks) {
        const Standing now = standing(player, task);
        list.tasks.push_back({task.id, static_cast<uint8_t>(task.type), now.state, now.stage.target,
                              static_cast<uint8_t>(task.rewardType), now.stage.reward});
    }
    player.send(list);
}

const Tasks::Task* Tasks::findTask(int32_t id) const
{
    const auto found = std::ranges::find(m_tasks, id, &Task::id);
    return found != m_tasks.end() ? &*found : nullptr;
}

Tasks::Standing Tasks::standing(const Player& player, const Task& task)
{
    const uint32_t collected = valueOrEmpty(player.state<TaskRecord>().stagesCollected, task.id);
    if (collected >= task.stages.size())
        return {task.stages.back(), TaskState::Collected, task.stages.back().target};

    const Stage& stage = task.stages[collected];
    // Capped at the target, which also makes a large count fit 32 bits. With targets 5 and 20 and
    // a count of 12, the first stage stands at 5, Collectable; once it is collected, the second
    // stands at 12, InProgress.
    const auto progress =
        static_cast<int32_t>(std::min<int64_t>(measure(player, task.type, stage.target), stage.target));
    return {stage, progress == stage.target ? TaskState::Collectable : TaskState::InProgress, progress};
}

// The client celebrates every such message, so each completion is told once: when its target is `justReached`.
void Tasks::announceCompleted(Player& player, TaskType type, auto justReached) const
{
    for (const Task& task : m_tasks) {
        if (task.type != type)
            continue;
        // Looks at the open stage only. A later target that is passed while a reward waits is not
        // announced; onClaim's answer tells of it.
        if (const Standing now = standing(player, task);
            now.state == TaskState::Collectable && justReached(now.stage.target))
            player.send(MsgEarnCoinStateChangeAck::of(task.id, now.state));
    }
}

void Tasks::advance(Player& player, TaskType type, int64_t amount)
{
    // A round or spin that won no coins ends here and leaves the record alone.
    if (amount <= 0)
        return;
    int64_t& count = player.edit<TaskRecord>().counts[static_cast<int32_t>(type)];
    // With a target of 10, going from 8 to 11 is announced, since 10 > 8; going on from 11 is not.
    const int64_t before = std::exchange(count, count + amount);
    announceCompleted(player, type, [before](int32_t target) { return target > before; });
}

void Tasks::onProgressQuery(Player& player, const MsgEarnCoinQueryInfo&)
{
    MsgEarnCoinQueryInfoAck answer;
    for (const Task& task : m_tasks)
        answer.progress[task.id] = standing(player, task).progress;
    player.send(answer);
}

// A second tap may overtake the first one's answer; it is paid nothing.
void Tasks::onClaim(Player& player, const MsgEarnCoinReq& request)
{
    const Task* task = findTask(request.taskId);
    if (!task)
        return player.drop("there is no such task");

    int32_t paid = 0;
    // One request collects at most one stage. If none is ready, paid stays 0 and the answer just
    // restates the standing.
    if (const Standing before = standing(player, *task); before.state == TaskState::Collectable) {
        paid = before.stage.reward;
        // Raised before the second call of standing, so that the answer describes the next stage,
        // which may be Collectable at once.
        ++player.edit<TaskRecord>().stagesCollected[task->id];
        player.pay(Reward{task->rewardType, 0, paid});
    }
    const Standing now = standing(player, *task);
    player.send(MsgEarnCoinAck::of(task->id, static_cast<uint8_t>(task->type), 0, paid, now.state, now.stage.target,
                                   static_cast<uint8_t>(task->rewardType), now.stage.reward, now.progress));
}

void Tasks::onReport(Player& player, const MsgEarnCoinStateChangeReq& request)
{
    const Task* task = findTask(request.taskId);
    // Other types are refused, or a client could complete any task by saying so.
    if (!task || (task->type != TaskType::RateGame && task->type != TaskType::SetHeadIcon))
        return player.drop("that task is not the client's to report");
    advance(player, task->type);
}

void Tasks::onHeadChosen(Player& player, const MsgIconUpdateReq& request)
{
    // The profile must already hold the requested icon when this runs; otherwise nothing is
    // counted.
    if (player.profile().headId == request.headId)
        advance(player, TaskType::SetHeadIcon);
}

void Tasks::onTaskProgress(const TaskProgress& event)
{
    advance(event.player, event.type, event.amount);
}

void Tasks::onLevelReached(const LevelReached& event)
{
    announceCompleted(event.player, TaskType::ReachLevel, [&](int32_t level) { return level == event.level; });
}

void Tasks::onCellDaubed(const CellDaubed& event)
{
    advance(event.player, TaskType::DaubNumbers);
}

void Tasks::onBingoWon(const BingoWon& event)
{
    advance(event.player, TaskType::WinBingos);
    if (event.rank == 1)
        advance(event.player, TaskType::WinFirstBingos);
}

void Tasks::onRoundOver(const RoundOver& event)
{
    advance(event.player, TaskType::PlayRounds);
    advance(event.player, TaskType::BuyCards, event.cards);
    advance(event.player, TaskType::WinCoinsAtBingo, event.coinsWon);
    // insert yields true only for the first round in a room, so later rounds there announce
    // nothing.
    if (event.player.edit<TaskRecord>().roomsPlayed.insert(event.roomId).second)
        announceCompleted(event.player, TaskType::PlayInRoom, [&](int32_t room) { return room == event.roomId; });
}

void Tasks::onReelsSpun(const ReelsSpun& event)
{
    advance(event.player, TaskType::SpinReels);
    advance(event.player, TaskType::WinCoinsAtSlots, event.coinsWon);
}

void Tasks::onPurchaseMade(const PurchaseMade& event)
{
    advance(event.player, TaskType::MakePurchases);
    // Adds the number of gems bought, while MakePurchases goes up by one whatever the goods.
    if (event.goods.type == RewardType::Cash)
        advance(event.player, TaskType::BuyGems, event.goods.count);
}

}  // namespace server

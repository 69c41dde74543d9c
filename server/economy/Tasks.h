#pragma once

#include "protocol/EarnCoinMessages.h"
#include "protocol/TaskType.h"
#include "server/Feature.h"

#include <vector>

struct MsgIconUpdateReq;

namespace server {

struct BingoWon;
struct CellDaubed;
struct LevelReached;
struct PurchaseMade;
struct ReelsSpun;
struct RoundOver;
struct TaskProgress;

/// Tasks and achievements. A task is a ladder of stages; collecting one opens the next. What a player has done is
/// counted for life, so nothing is lost while a reward waits.
class Tasks final : public Feature {
public:
    explicit Tasks(World& world);

    void onLogin(Player& player) override;

    /// Counts `amount` more of `type`, and tells the client of each task that this completes.
    void advance(Player& player, TaskType type, int64_t amount = 1);

private:
    struct Stage {
        int32_t target = 1;
        int32_t reward = 0;

        void fields(auto& io) { io("target", target)("reward", reward); }
    };

    struct Task {
        int32_t id = 0;
        TaskType type = TaskType::None;
        RewardType rewardType = RewardType::Coins;
        std::vector<Stage> stages;

        void fields(auto& io) { io("id", id)("type", type)("rewardType", rewardType)("stages", stages); }
    };

    /// Where a player stands in a task.
    struct Standing {
        const Stage& stage;  ///< The last one when all are collected.
        TaskState state;
        int32_t progress;
    };

    const Task* findTask(int32_t id) const;
    static Standing standing(const Player& player, const Task& task);
    void announceCompleted(Player& player, TaskType type, auto justReached) const;

    void onProgressQuery(Player& player, const MsgEarnCoinQueryInfo& request);
    void onClaim(Player& player, const MsgEarnCoinReq& request);
    void onReport(Player& player, const MsgEarnCoinStateChangeReq& request);
    void onHeadChosen(Player& player, const MsgIconUpdateReq& request);

    void onTaskProgress(const TaskProgress& event);
    void onLevelReached(const LevelReached& event);
    void onCellDaubed(const CellDaubed& event);
    void onBingoWon(const BingoWon& event);
    void onRoundOver(const RoundOver& event);
    void onReelsSpun(const ReelsSpun& event);
    void onPurchaseMade(const PurchaseMade& event);

    std::vector<Task> m_tasks;
};

}  // namespace server

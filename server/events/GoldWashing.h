#pragma once

#include "protocol/GoldWashingMessages.h"
#include "server/Feature.h"
#include "server/events/Odds.h"

namespace server {

struct CellDaubed;
struct Machine;

/// Machines that are repaired with parts, found on bingo cards or bought, and then dig for a while, also while their
/// owner is away. A machine whose bag is full stands idle, but wears out all the same.
class GoldWashing final : public Feature {
public:
    explicit GoldWashing(World& world);

    void onLogin(Player& player) override;
    void onTick() override;
    void give(Player& player, int32_t partId, int32_t count);

private:
    struct Need {
        int32_t part = 0;
        int32_t count = 0;
        Reward price;  ///< Of one.

        void fields(auto& io) { io("part", part)("count", count)("price", price); }
    };

    struct Model {
        std::vector<Need> needs;
        Reward gatherReward;
        int32_t workSeconds = 0;
        std::vector<Reward> finds;  ///< Equally likely.

        void fields(auto& io)
        {
            io("needs", needs)("gatherReward", gatherReward)("workSeconds", workSeconds)("finds", finds);
        }
    };

    struct Settings {
        int32_t digSeconds = 0;
        Drops drops;
        std::map<int32_t, Model> machines;

        void fields(auto& io) { io("digSeconds", digSeconds)("drops", drops)("machines", machines); }
    };

    int32_t secondsUntil(int64_t time) const;
    void sendConfig(Player& player) const;
    void sendState(Player& player, int32_t machineId) const;
    void work(Player& player, int32_t machineId, const Model& model) const;
    void planDig(Machine& machine, int64_t from) const;
    void collectGatherReward(Player& player, int32_t machineId, const Model& model) const;
    void repair(Player& player, int32_t machineId, const Model& model) const;

    void onBuyPart(Player& player, const MsgGoldWashingBuyPartReq& request);
    void onRepair(Player& player, const MsgGoldWashingRepairReq& request);
    void onCollectBag(Player& player, const MsgGoldWashingRewardReq& request);
    void onCellDaubed(const CellDaubed& event);

    Settings m_settings;
};

}  // namespace server

#pragma once

#include "game/modules/in_game/PanelSpecialReward.h"
#include "ui/timeline/TimeLine.h"

/// The badge of a treasure that pays out, rising from its cell.
class TreasureRewardATL final : public TimeLine {
public:
    struct INFO_tag {
        PanelSpecialReward::REWARD_tag reward;
        WeakRef<IWindow> parent;
        Point centre;
    };

    static engine::Ref<TreasureRewardATL> createATL(const INFO_tag& info, std::string name = "TreasureRewardATL");

private:
    TreasureRewardATL(const INFO_tag& info, std::string name);

    std::unique_ptr<PanelSpecialReward> m_badge;
};

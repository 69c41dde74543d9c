#pragma once

#include "game/modules/in_game/PanelSpecialReward.h"
#include "ui/timeline/TimeLine.h"

/// A cell's special reward: its picture flashes, a rocket takes off, and the badge rises.
class SpecialRewardATL final : public TimeLine {
public:
    struct INFO_tag {
        PanelSpecialReward::REWARD_tag reward;
        WeakRef<IWindow> badgeHost;
        WeakRef<IWindow> rocketHost;
        Point rocketStart;
        Point centre;  ///< Of the picture, and of the badge before it rises.
    };

    static engine::Ref<SpecialRewardATL> createATL(const INFO_tag& info, std::string name = "SpecialRewardATL");
    ~SpecialRewardATL() override;

private:
    SpecialRewardATL(const INFO_tag& info, std::string name);

    std::unique_ptr<PanelSpecialReward> m_badge;
    std::unique_ptr<Picture> m_picture;
};

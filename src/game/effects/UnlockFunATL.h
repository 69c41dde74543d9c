#pragma once

#include "ui/timeline/TimeLine.h"
#include "ui/widgets/Label.h"

/// Shows that a feature has been unlocked: its icon flashes white and is enabled, light bursts, and stars twinkle.
class UnlockFunATL final : public TimeLine {
public:
    struct INFO_tag {
        WeakRef<IWindow> icon{};
        WeakRef<Label> label{};
        WeakRef<IWindow> title{};
    };

    static engine::Ref<UnlockFunATL> createATL(const INFO_tag& info, std::string name = "UnlockFunATL");

private:
    UnlockFunATL(const INFO_tag& info, std::string name);

    void flashAndEnable();

    INFO_tag m_info;
};

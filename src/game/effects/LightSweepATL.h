#pragma once

#include "game/custom_controls/PictureLightSweep.h"
#include "ui/timeline/TimeLine.h"

/// Moves the light of a PictureLightSweep once. The points are pixels from the picture's top-left corner.
class LightSweepATL final : public TimeLine {
public:
    struct INFO_tag {
        WeakRef<PictureLightSweep> picture{};
        Point from{};
        Point to{};
        float duration = 1;
    };

    static engine::Ref<LightSweepATL> createATL(const INFO_tag& info, std::string name = "LightSweepATL");

private:
    LightSweepATL(const INFO_tag& info, std::string name);

    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override { onInternalStop(); }

    INFO_tag m_info;
};

#pragma once

#include "game/effects/OutlineParticle.h"
#include "ui/timeline/TimeLine.h"

/// Light that runs round a window's border for a time.
class OutlineATL final : public TimeLine {
public:
    struct INFO_tag {
        bool enabled = true;
        WeakRef<IWindow> host{};
        bool withSound = false;
        float duration = 1;
    };

    /// Null when the info is not enabled.
    static engine::Ref<OutlineATL> createATL(const INFO_tag& info, std::string name = "OutlineATL");

private:
    OutlineATL(const INFO_tag& info, std::string name);

    void onStart() override;
    bool onInternalUpdate(float) override { return m_info.duration < 0 || getLoopClock() < m_info.duration; }
    void onInternalStop() override;
    void onInternalAbort() override { onInternalStop(); }

    INFO_tag m_info;
    engine::Ref<OutlineParticle> m_outline;
};

#pragma once

#include "game/effects/MovieClipATL.h"
#include "ui/timeline/TimeLine.h"

#include <array>

/// Plays two clips by turns, one at each beat, and ends when the last has finished.
class DoubleMcATL final : public TimeLine {
public:
    struct INFO_tag {
        MovieClipATL::INFO_tag first{};
        MovieClipATL::INFO_tag second{};
        float interval = 1;
        int loops = 1;  ///< The number of beats, or kForever.
    };

    static engine::Ref<DoubleMcATL> createATL(const INFO_tag& info, std::string name = "DoubleMcATL");

private:
    DoubleMcATL(const INFO_tag& info, std::string name);

    void onBegin() override;
    void onTempoControlATLStart(int beat);

    INFO_tag m_info;
    std::array<WeakRef<TimeLine>, 2> m_clipSteps;
};

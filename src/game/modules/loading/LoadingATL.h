#pragma once

#include "ui/timeline/TimeLine.h"

#include <array>

class IWindow;

/// The logo's entrance: its clip drops it in, light bursts out behind it and turns until the timeline is removed,
/// fountains of stars go up on both sides, and a twinkle follows once the logo's clip has ended.
class LoadingATL : public TimeLine {
public:
    /// The windows that it plays on. They must outlive it.
    struct INFO_tag {
        IWindow* stage = nullptr;    ///< Carries the clips.
        IWindow* picture = nullptr;  ///< Stays hidden: the logo is its clip's.
        std::array<IWindow*, 2> shines{};
        std::array<IWindow*, 4> fountains{};  ///< Two pairs, each left and right.

        void hideAll() const;
    };

    explicit LoadingATL(const INFO_tag& info);

private:
    engine::Ref<TimeLine> createLightBlast();
    engine::Ref<TimeLine> createFountains(IWindow* left, IWindow* right);
    /// One pass, taken off the stage when it ends.
    engine::Ref<TimeLine> createClip(const char* file) const;
    void onEnd() override { m_info.hideAll(); }

    INFO_tag m_info;
};

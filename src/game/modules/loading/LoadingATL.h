#pragma once

#include "ui/timeline/TimeLine.h"

#include <array>

class IWindow;

/// The logo's entrance: it drops in, light bursts out behind it, fountains of stars go up on both sides, and then it
/// twinkles until the timeline is removed.
class LoadingATL : public TimeLine {
public:
    /// The windows that it plays on. They must outlive it.
    struct INFO_tag {
        IWindow* stage = nullptr;    ///< Carries the clips.
        IWindow* picture = nullptr;  ///< The logo at rest, which takes over from its clip.
        std::array<IWindow*, 2> shines{};
        std::array<IWindow*, 4> fountains{};  ///< Two pairs, each left and right.

        void hideAll() const;
    };

    explicit LoadingATL(const INFO_tag& info);

private:
    engine::Ref<TimeLine> createLightBlast();
    engine::Ref<TimeLine> createFountains(IWindow* left, IWindow* right);
    engine::Ref<TimeLine> createClip(const char* file, int32_t loops) const;
    void onEnd() override { m_info.hideAll(); }

    INFO_tag m_info;
};

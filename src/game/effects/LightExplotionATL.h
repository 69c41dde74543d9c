#pragma once

#include "game/effects/EffectParts.h"
#include "ui/timeline/TimeLine.h"

/// A flash with turning rays and a spray of sparks at the centre of a window.
class LightExplotionATL final : public TimeLine {
public:
    struct INFO_tag {
        WeakRef<IWindow> host{};
        float scale = 1;
    };

    static engine::Ref<LightExplotionATL> createATL(const INFO_tag& info, std::string name = "LightExplotionATL");

private:
    LightExplotionATL(const INFO_tag& info, std::string name);

    void startBlast();
    bool updateBlast(float clock);
    void endBlast();
    void startSparks();

    INFO_tag m_info;
    AttachedNode m_flash;
    AttachedNode m_rays;
    AttachedNode m_sparks;
};

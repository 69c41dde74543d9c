#pragma once

#include "game/effects/Effect.h"

/// Two sparks that run twice round a window's border, clockwise from opposite corners.
class OutlineParticle final : public Effect, public InstanceCounted<OutlineParticle> {
public:
    /// `speed` is in pixels a second. Null without a host.
    static engine::Ref<OutlineParticle> create(IWindow* host, std::string_view particleFile, float speed);

    void stop() { finish(); }

private:
    OutlineParticle() = default;
};

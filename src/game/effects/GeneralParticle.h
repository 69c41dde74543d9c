#pragma once

#include "game/effects/Effect.h"

/// A particle system that stays on a window for a time.
class GeneralParticle final : public Effect, public InstanceCounted<GeneralParticle> {
public:
    /// It stops emitting at `stopTime` when that lies within the lifetime. Null without a host.
    static engine::Ref<GeneralParticle> create(IWindow* host, std::string_view particleFile, float lifetime,
                                               uint32_t layerFlags = kFollowing, float stopTime = 0);

private:
    GeneralParticle() = default;
};

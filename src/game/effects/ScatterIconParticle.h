#pragma once

#include "game/effects/Effect.h"

/// A short burst of sparks for a scatter symbol. The caller places it.
class ScatterIconParticle final : public Effect, public InstanceCounted<ScatterIconParticle> {
public:
    static engine::Ref<ScatterIconParticle> create(IWindow* host, uint32_t tag);

private:
    ScatterIconParticle() = default;
};

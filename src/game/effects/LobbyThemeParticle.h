#pragma once

#include "engine/ParticleSystem.h"
#include "game/effects/Effect.h"

/// The turning rays and sparkles behind the chosen theme of the lobby. Its owner adds it to a window.
class LobbyThemeParticle final : public engine::ParticleSystem, public InstanceCounted<LobbyThemeParticle> {
public:
    /// Null when the particle file is missing.
    static engine::Ref<LobbyThemeParticle> create();

private:
    LobbyThemeParticle() = default;
};

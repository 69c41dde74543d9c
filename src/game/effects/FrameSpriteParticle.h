#pragma once

#include "game/effects/Effect.h"
#include "game/effects/EffectParts.h"

/// A particle system whose particles each run through a frame animation twelve times in their life.
class FrameSpriteParticle final : public engine::ParticleSystem, public InstanceCounted<FrameSpriteParticle> {
public:
    /// The frames are named by `frameNameFormat` and a number. Null when they or the particle file are missing.
    static engine::Ref<FrameSpriteParticle> create(std::string_view particleFile, std::string_view frameFile,
                                                   std::string_view frameNameFormat, int frameCount, int firstIndex);

private:
    FrameSpriteParticle() = default;

    void adjustQuad(const Particle& particle, engine::Quad& quad) const override;

    EffectParts::Frames m_frames;
};

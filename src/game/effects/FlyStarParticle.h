#pragma once

#include "engine/ParticleSystem.h"
#include "game/effects/Effect.h"

/// A spark that flies from one point to another. It can be played again and again.
class FlyStarParticle final : public Effect, public InstanceCounted<FlyStarParticle> {
public:
    static engine::Ref<FlyStarParticle> create(std::string_view particleFile);

    /// Does nothing without a host.
    void play(IWindow* host, Point from, Point to);
    void stop() { finish(); }
    /// The seconds that the latest flight takes.
    float getFlightTime() const { return m_flightTime; }

private:
    explicit FlyStarParticle(std::string_view particleFile);

    engine::Ref<engine::ParticleSystem> m_emitter;
    float m_flightTime = 0;
};

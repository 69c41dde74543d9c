#pragma once

#include "engine/ParticleSystem.h"
#include "game/effects/Effect.h"

#include <vector>

/// A spark that runs along a polyline and leaves a trail, which moves with the effect.
class LineParticle final : public Effect, public InstanceCounted<LineParticle> {
public:
    /// `speed` is in pixels a second. With a lifetime above 0 the spark clears itself after it. Null for fewer than
    /// two points or a missing file.
    static engine::Ref<LineParticle> create(std::string_view particleFile, const std::vector<Point>& points,
                                            float speed, int passes, IWindow* host = nullptr, float lifetime = 0,
                                            uint32_t layerFlags = kInPlace);

    /// Starts afresh along another line; false for fewer than two points.
    bool initLinesAction(const std::vector<Point>& points, float speed, int passes, IWindow* host = nullptr,
                         float lifetime = 0, uint32_t layerFlags = kInPlace);
    void clear() { finish(); }

    engine::ParticleSystem& getEmitter() const { return *m_emitter; }

private:
    LineParticle() = default;

    engine::Ref<engine::ParticleSystem> m_emitter = engine::makeRef<engine::ParticleSystem>();
};

#pragma once

#include "game/effects/LineParticle.h"

#include <span>
#include <vector>

class PieceInfo;

/// The ribbon of a pay line, with a spark that can run along it. It starts out faded away.
class LineLinkerParticle final : public Effect, public InstanceCounted<LineLinkerParticle> {
public:
    static constexpr float BLENDING_TIME = 0.2f;

    struct Vertex {
        Point position;
        Point uv;
        engine::Rgba8 color;
    };

    static engine::Ref<LineLinkerParticle> create(IWindow* host, int line, int variant, float scale);

    /// Shows pay line `line` of a machine with `variant` lines. An unknown line leaves the ribbon as it was.
    void reset(int line, int variant, float scale);
    /// The triangle strip: an upper and a lower vertex for each point.
    std::span<const Vertex> getVertices() const { return m_vertices; }

    void blendIn() { blendTowards(1); }
    void blendOut() { blendTowards(-1); }

    /// Sends the spark along the line once.
    void playParticle();
    void hideParticle();
    /// The trail that the spark has left fades by itself.
    void stopParticle();
    bool hasParticleInited() const { return static_cast<bool>(m_spark); }

    void update(float dt) override;
    void draw() override;

private:
    LineLinkerParticle();

    void buildRibbon(uint32_t rgb);
    void blendTowards(float direction);
    void applyBlend();

    WeakRef<PieceInfo> m_piece;
    std::vector<Point> m_points;
    std::vector<Vertex> m_vertices;
    engine::Ref<LineParticle> m_spark;
    int m_line = -1;
    int m_variant = -1;
    float m_blend = 0;
    float m_blendDirection = -1;
};

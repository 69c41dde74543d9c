#pragma once

#include "engine/Node.h"
#include "engine/ParticleSettings.h"
#include "engine/Quad.h"

#include <span>

namespace engine {

/// A node that emits particles from its origin and draws them in one call; its opacity fades them all.
///
/// It moves on once a frame, by whichever comes first of the scheduler (when it runs), an owner's update() and being
/// drawn. So it works however it is attached.
class ParticleSystem : public Node {
public:
    /// What living particles do when the emitter moves.
    enum class Space : uint8_t {
        Free,      ///< They stay where they are, whether the emitter or one of its ancestors moves.
        Relative,  ///< They stay where they are in the parent: left behind by the emitter, carried by its ancestors.
    };

    struct Particle {
        Vec2 birthplace;  ///< The emitter's origin at birth, in the coordinates of the system's Space.
        Vec2 position;    ///< From the birthplace.
        Vec2 velocity;
        float life = 0;
        float timeToLive = 0;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        Color startColor;
        Color endColor;
    };

    /// Null when the file cannot be loaded.
    [[nodiscard]] static Ref<ParticleSystem> fromFile(std::string_view path);

    /// Takes the settings of a particle file and starts emitting. False, with one log line, when it cannot be loaded.
    [[nodiscard]] bool load(std::string_view path);
    const ParticleSettings& settings() const { return m_settings; }

    /// Seconds of emission since the last start, or ParticleSettings::kEndless.
    void setDuration(float seconds) { m_settings.duration = seconds; }
    /// The mean life of a particle, in seconds.
    float life() const { return m_settings.life.value; }
    void setLife(float seconds) { m_settings.life.value = seconds; }
    void setTexture(Ref<Texture> texture) { m_settings.texture = std::move(texture); }
    void setBlend(Blend blend) { m_settings.blend = blend; }
    void setSpace(Space space) { m_space = space; }

    /// Drops the living particles and emits for the whole duration again.
    void restart();
    /// The living particles finish their lives.
    void stopEmitting() { m_emitting = false; }
    bool isEmitting() const { return m_emitting; }
    std::span<const Particle> particles() const { return m_particles; }

    void update(float dt) override;
    void draw() override;

protected:
    void onEnter() override;
    /// Lets a subclass change a particle's finished quad, which shows the whole texture.
    virtual void adjustQuad(const Particle& particle, Quad& quad) const;

private:
    void moveParticles(float dt);
    void emitParticles(float dt);
    Particle makeParticle(Vec2 birthplace) const;
    Quad makeQuad(const Particle& particle, Vec2 birthplace) const;
    Affine toSpace() const;

    ParticleSettings m_settings;
    Space m_space = Space::Free;
    bool m_emitting = false;
    float m_elapsed = 0;
    float m_owedParticles = 0;
    std::optional<uint64_t> m_updatedFrame;
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
};

}  // namespace engine

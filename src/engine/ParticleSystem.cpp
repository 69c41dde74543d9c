/*
 * Simulates particles on the CPU and draws them as one batch of quads. Each frame update() first
 * moves the living particles and drops the dead, then emits new ones while the emitter is active.
 * A particle keeps its birthplace in the coordinates chosen by toSpace() and its offset from there
 * separately. draw() brings the birthplace back into the node's present coordinates, which is what
 * leaves particles behind when the emitter moves.
 */
#include "engine/ParticleSystem.h"

#include "base/Random.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

float roll(const Varying<float>& varying)
{
    return varying.value + varying.variance * Random::shared().uniform(-1, 1);
}

Color roll(const Varying<Color>& varying)
{
    const auto channel = [&](float Color::* member) {
        return std::clamp(roll(Varying<float>{varying.value.*member, varying.variance.*member}), 0.f, 1.f);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

// Without an end value the particle's own rolled start is used, so interpolating between the two
// changes nothing over its life.
template <class T>
T rollEnd(const std::optional<Varying<T>>& end, const T& start)
{
    return end ? roll(*end) : start;
}

}  // namespace

Ref<ParticleSystem> ParticleSystem::fromFile(std::string_view path)
{
    auto system = makeRef<ParticleSystem>();
    return system->load(path) ? system : nullptr;
}

bool ParticleSystem::load(std::string_view path)
{
    auto settings = ParticleSettings::load(path);
    if (!settings)
        return false;
    m_settings = std::move(*settings);
    restart();
    return true;
}

void ParticleSystem::restart()
{
    m_particles.clear();
    m_emitting = true;
    m_elapsed = 0;
    m_owedParticles = 0;
    setUpdating(true);
}

void ParticleSystem::update(float dt)
{
    const uint64_t frame = Scheduler::getInstance().frame();
    // The exchange records this frame and compares it with the last one stepped, so further calls
    // in the same frame do nothing.
    if (std::exchange(m_updatedFrame, frame) == frame)
        return;
    moveParticles(dt);
    if (m_emitting)
        emitParticles(dt);
}

void ParticleSystem::draw()
{
    // The qualified name bypasses any override in a subclass. If this frame has already been
    // stepped, the call has no effect.
    ParticleSystem::update(Scheduler::getInstance().frameTime());
    // A transform that cannot be inverted, such as one with zero scale, leaves nothing to draw,
    // though the particles have still moved on.
    const auto fromSpace = toSpace().inverse();
    if (!fromSpace || !m_settings.texture)
        return;

    m_quads.clear();
    for (const Particle& particle : m_particles)
        adjustQuad(particle, m_quads.emplace_back(makeQuad(particle, fromSpace->apply(particle.birthplace))));
    drawQuads(m_quads, *m_settings.texture, m_settings.blend);
}

void ParticleSystem::onEnter()
{
    // Leaving a parent without `keepWork` cancels the per-frame update, so it is asked for again
    // on each entry.
    setUpdating(true);
}

void ParticleSystem::adjustQuad(const Particle&, Quad&) const {}

void ParticleSystem::moveParticles(float dt)
{
    for (Particle& particle : m_particles) {
        const float distance = particle.position.length();
        // A particle exactly at its birthplace has no outward direction; the zero vector avoids
        // dividing by zero and leaves only gravity.
        const Vec2 outwards = distance > 0 ? particle.position / distance : Vec2{};
        const Vec2 around{-outwards.y, outwards.x};
        const Vec2 acceleration =
            m_settings.gravity + outwards * particle.radialAcceleration + around * particle.tangentialAcceleration;
        particle.velocity += acceleration * dt;
        particle.position += particle.velocity * dt;
        particle.timeToLive -= dt;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.timeToLive <= 0; });
}

void ParticleSystem::emitParticles(float dt)
{
    // The last step is cut to what remains: with a duration of 1 and 0.75 elapsed, a `dt` of 0.5
    // emits for 0.25. A negative duration never ends.
    if (m_settings.duration >= 0 && m_elapsed + dt >= m_settings.duration) {
        dt = std::max(0.f, m_settings.duration - m_elapsed);
        m_emitting = false;
    }
    m_elapsed += dt;

    // What does not fit is not made up for later.
    float due = 0;
    // The fraction is carried over so that low rates still emit: 0.25 owed plus 50 a second for
    // 0.03 seconds makes 1.75, so one is due and 0.75 stays owed.
    m_owedParticles = std::modf(m_owedParticles + m_settings.rate * dt, &due);
    const Vec2 birthplace = toSpace().apply({});
    for (; due >= 1 && m_particles.size() < m_settings.maxParticles; --due)
        m_particles.push_back(makeParticle(birthplace));
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) const
{
    const float direction = toRadians(roll(m_settings.angle));
    Particle particle;
    particle.birthplace = birthplace;
    // The box extends this far to both sides of the origin: an x of 20 places particles from -20
    // to 20.
    particle.position = {roll(Varying<float>{0, m_settings.spawnBox.x}),
                         roll(Varying<float>{0, m_settings.spawnBox.y})};
    particle.velocity = Vec2{std::cos(direction), std::sin(direction)} * roll(m_settings.speed);
    particle.life = particle.timeToLive = std::max(0.f, roll(m_settings.life));
    particle.radialAcceleration = roll(m_settings.radialAcceleration);
    particle.tangentialAcceleration = roll(m_settings.tangentialAcceleration);
    particle.startSize = std::max(0.f, roll(m_settings.startSize));
    particle.endSize = std::max(0.f, rollEnd(m_settings.endSize, particle.startSize));
    particle.startSpin = roll(m_settings.startSpin);
    particle.endSpin = rollEnd(m_settings.endSpin, particle.startSpin);
    particle.startColor = roll(m_settings.startColor);
    particle.endColor = rollEnd(m_settings.endColor, particle.startColor);
    return particle;
}

Quad ParticleSystem::makeQuad(const Particle& particle, Vec2 birthplace) const
{
    // Runs from 0 at birth to 1 at death: with 0.5 of 2 seconds left it is 0.75, and a size going
    // from 10 to 30 is then 25. A particle born with no life counts as fully aged.
    const float age = particle.life > 0 ? 1 - particle.timeToLive / particle.life : 1;
    const float side = std::lerp(particle.startSize, particle.endSize, age);
    const float spin = toRadians(std::lerp(particle.startSpin, particle.endSpin, age));
    const Color color = (particle.startColor * (1 - age) + particle.endColor * age) * Color{1, 1, 1, alpha()};
    const Vec2 center = birthplace + particle.position;

    // Built around the origin, so that the transform turns it about its own centre before moving
    // it into place.
    Quad quad = Quad::make({-side / 2, -side / 2, side, side}, {0, 0, 1, 1}, color);
    quad.transform({std::cos(spin), -std::sin(spin), std::sin(spin), std::cos(spin), center.x, center.y});
    return quad;
}

Affine ParticleSystem::toSpace() const
{
    return m_space == Space::Free ? toRoot() : toParent();
}

}  // namespace engine

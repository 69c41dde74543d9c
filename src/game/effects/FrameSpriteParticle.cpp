/*
 * Replaces the texture coordinates of each particle's quad with those of an animation frame chosen
 * by the particle's age.
 */
#include "game/effects/FrameSpriteParticle.h"

#include <algorithm>

using namespace engine;

Ref<FrameSpriteParticle> FrameSpriteParticle::create(std::string_view particleFile, std::string_view frameFile,
                                                     std::string_view frameNameFormat, int frameCount, int firstIndex)
{
    auto system = Ref<FrameSpriteParticle>::adopt(new FrameSpriteParticle);
    system->m_frames = EffectParts::loadFrames(frameFile, frameNameFormat, frameCount, firstIndex);
    // An empty list must not get through: front() and the modulo in adjustQuad rely on at least
    // one frame.
    if (!system->load(particleFile) || system->m_frames.empty())
        return nullptr;
    system->setTexture(system->m_frames.front()->texture());
    return system;
}

void FrameSpriteParticle::adjustQuad(const Particle& particle, Quad& quad) const
{
    constexpr size_t kCyclesPerLife = 12;
    // The clamp keeps the age from going negative, which could not be cast to an unsigned step.
    // With 7 frames there are 84 steps, so an age of 0.1 gives step 8 and frame 1.
    const float age = std::clamp(1 - particle.timeToLive / life(), 0.f, 1.f);
    const auto step = static_cast<size_t>(age * static_cast<float>(m_frames.size() * kCyclesPerLife));
    // The frame lies on its side, so that a coin drawn turning about its upright axis tumbles.
    const Rect uv = m_frames[step % m_frames.size()]->uv();
    quad.bottomLeft.uv = {uv.x, uv.maxY()};
    quad.bottomRight.uv = {uv.x, uv.y};
    quad.topLeft.uv = {uv.maxX(), uv.maxY()};
    quad.topRight.uv = {uv.maxX(), uv.y};
}

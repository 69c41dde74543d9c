/*
 * Flies an emitter in a straight line at constant speed and takes the effect off its window
 * shortly after arrival.
 */
#include "game/effects/FlyStarParticle.h"

#include "game/effects/EffectParts.h"

engine::Ref<FlyStarParticle> FlyStarParticle::create(std::string_view particleFile)
{
    return engine::Ref<FlyStarParticle>::adopt(new FlyStarParticle(particleFile));
}

FlyStarParticle::FlyStarParticle(std::string_view particleFile) : m_emitter(EffectParts::emitter(particleFile, 0))
{
    addChild(m_emitter);
}

void FlyStarParticle::play(IWindow* host, Point from, Point to)
{
    constexpr float kSpeed = 2000;
    if (!host)
        return;
    // Comes before finishAfter, since a replay detaches first and thereby cancels the earlier
    // flight's timer.
    attachTo(host, kInPlace);
    m_flightTime = (to - from).length() / kSpeed;
    m_emitter->setPosition(from);
    // A path of 1000 flies for 0.5 s, emits for 0.7 s and leaves at 0.8 s.
    m_emitter->setDuration(m_flightTime + 0.2f);
    m_emitter->restart();
    m_emitter->run(engine::actions::moveTo(m_flightTime, to));
    finishAfter(m_flightTime + 0.3f);
}

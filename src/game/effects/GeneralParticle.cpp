/*
 * Puts an emitter on a window and removes it when its lifetime is over.
 */
#include "game/effects/GeneralParticle.h"

#include "game/effects/EffectParts.h"

engine::Ref<GeneralParticle> GeneralParticle::create(IWindow* host, std::string_view particleFile, float lifetime,
                                                     uint32_t layerFlags, float stopTime)
{
    if (!host)
        return nullptr;
    auto effect = engine::Ref<GeneralParticle>::adopt(new GeneralParticle);
    // With a lifetime of 5, a stop time of 3 leaves 2 s for the last particles; 0 or 6 emits for
    // all 5.
    const auto emitter = EffectParts::emitter(particleFile, stopTime > 0 && stopTime < lifetime ? stopTime : lifetime);
    emitter->setSpace(engine::ParticleSystem::Space::Relative);
    effect->addChild(emitter);
    effect->attachTo(host, layerFlags);
    effect->finishAfter(lifetime);
    return effect;
}

/*
 * Wraps a spark emitter in an effect.
 */
#include "game/effects/ScatterIconParticle.h"

#include "game/effects/EffectParts.h"

engine::Ref<ScatterIconParticle> ScatterIconParticle::create(IWindow* host, uint32_t tag)
{
    auto effect = engine::Ref<ScatterIconParticle>::adopt(new ScatterIconParticle);
    effect->addChild(EffectParts::emitter("particles_slot/scatter.plist", 0.3f));
    // Without a host the effect comes back unattached and with no finishing time, so both are left
    // to the caller.
    if (host) {
        effect->attachTo(host, kInPlace, tag);
        effect->finishAfter(30);
    }
    return effect;
}

/*
 * Loads the lobby sparkles as a particle system and hangs an enlarged, slowly turning light on it
 * as a child; a failed load returns before the light is made.
 */
#include "game/effects/LobbyThemeParticle.h"

#include "game/effects/EffectParts.h"

engine::Ref<LobbyThemeParticle> LobbyThemeParticle::create()
{
    auto effect = engine::Ref<LobbyThemeParticle>::adopt(new LobbyThemeParticle);
    if (!effect->load("particles/lobby.plist"))
        return nullptr;
    const auto light = EffectParts::glow("particles/lights.png");
    light->setScale(2.2f);
    effect->addChild(light);
    effect->enter();
    EffectParts::turnSlowly(*light);
    return effect;
}

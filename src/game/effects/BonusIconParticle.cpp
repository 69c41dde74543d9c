/*
 * Plays a short highlight over a bonus symbol. A frame snaps into place first; when it has landed,
 * a flash bursts and a turning light throws sparks. The parts are children of the effect and run
 * their own action sequences, which are matched only through the shared time constants, so a
 * change of those shifts several parts together.
 */
#include "game/effects/BonusIconParticle.h"

#include "game/effects/EffectParts.h"
#include "game/utils/GameDefine.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr std::string_view kLightFile = "particles/bonus_light.png";
constexpr float kSnapTime = 0.2f;
constexpr float kShineTime = 0.57f;

engine::ActionPtr vanish()
{
    return call([](Node& node) { node.removeFromParent(); });
}

}  // namespace

Ref<BonusIconParticle> BonusIconParticle::create(IWindow* host, uint32_t tag, uint32_t layerFlags)
{
    auto effect = Ref<BonusIconParticle>::adopt(new BonusIconParticle);
    effect->snapFrame();
    // The effect runs this action itself, so a plain pointer is enough. A counted reference would
    // have the effect keep itself alive through its own action.
    effect->run(sequence(delay(kSnapTime), call([self = effect.get()] {
                             self->burst();
                             self->shine();
                         })));
    if (host) {
        effect->attachTo(host, layerFlags, tag);
        effect->finishAfter(30);
    }
    return effect;
}

void BonusIconParticle::snapFrame()
{
    m_frame = EffectParts::glow("particles/bonus_frame.png");
    m_frame->setOpacity(50);
    m_frame->setScale(1.4f);
    addChild(m_frame);
    // The frame lands at 0.2 seconds, holds until 0.77, when the light's turn ends, and is gone at
    // 0.94.
    m_frame->run(sequence(parallel(scaleTo(kSnapTime, GameDefine::m_fScale), fadeTo(kSnapTime, 255)), delay(kShineTime),
                          fadeTo(0.17f, 125), vanish()));
}

void BonusIconParticle::burst()
{
    const auto flash = EffectParts::glow(kLightFile);
    flash->setScale(0.8f);
    addChild(flash);
    flash->run(sequence(parallel(scaleTo(0.2f, 1.2f * GameDefine::m_fScale), fadeTo(0.2f, 100)), vanish()));
}

void BonusIconParticle::shine()
{
    const auto light = EffectParts::glow(kLightFile);
    const auto sparks = EffectParts::emitter("particles/bonus.plist", 0.5f);
    // At the light's centre, as the scatter burst and the timed particles sit on their effect's origin. The light's
    // own coordinates start at its corner: sparks there would burst beside the symbol, off its cell.
    sparks->setPosition(halfOf(light->size()));
    light->addChild(sparks);
    addChild(light);
    // The light is hidden and not removed, so it and its sparks stay children of the effect.
    light->run(sequence(rotateBy(kShineTime, 45), hide()));
}

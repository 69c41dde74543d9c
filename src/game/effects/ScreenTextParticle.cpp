/*
 * Shrinks a title picture onto the screen, then on landing shows a spreading echo and shakes a
 * window. create starts the title's actions, land starts the per-frame updates, and update jolts
 * the window until endShake puts it back.
 */
#include "game/effects/ScreenTextParticle.h"

#include "base/Random.h"
#include "game/effects/EffectParts.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kEchoTime = 0.2f;

}  // namespace

Ref<ScreenTextParticle> ScreenTextParticle::create(IWindow* host, IWindow* shakeWindow, const std::string& pictureFile,
                                                   Point offset, bool shortShow)
{
    auto effect = Ref<ScreenTextParticle>::adopt(new ScreenTextParticle);
    effect->m_shaken = shakeWindow;
    if (shakeWindow)
        effect->m_restingPosition = shakeWindow->getPosition();

    const auto title = EffectParts::picture(pictureFile);
    title->setScale(2);
    effect->addChild(title);
    // The title takes 0.3 s to land, outlasts the 0.2 s echo, holds and fades in 0.2 s: 2.7 s in
    // all, or 1.2 s for a short show.
    title->run(sequence(scaleTo(0.3f, 1), call([self = effect.get(), pictureFile] { self->land(pictureFile); }),
                        delay(kEchoTime + (shortShow ? 0.5f : 2)), fadeOut(0.2f)));
    effect->setPosition(screenCentre() + offset);
    effect->attachTo(host, kInPlace);
    return effect;
}

void ScreenTextParticle::land(const std::string& pictureFile)
{
    const auto echo = EffectParts::picture(pictureFile);
    addChild(echo);
    echo->run(sequence(parallel(scaleTo(kEchoTime, 1.2f), fadeOut(kEchoTime)), hide()));
    setUpdating(true);
}

void ScreenTextParticle::update(float)
{
    constexpr float kAmplitude = 20;
    Random& random = Random::shared();
    // Counting down from 7 gives six jolted frames; the seventh ends the shake.
    if (--m_shakeFramesLeft < 1)
        endShake();
    else if (m_shaken)
        m_shaken->setPosition(m_restingPosition + Point{random.uniform(-1, 1), random.uniform(-1, 1)} * kAmplitude);
}

void ScreenTextParticle::endShake()
{
    // Outside a shake the window is left alone, as it may have been moved since its position was
    // recorded.
    if (m_shaken && isUpdating())
        m_shaken->setPosition(m_restingPosition);
    setUpdating(false);
}

void ScreenTextParticle::onDetached()
{
    // Being detached in mid-shake must not leave the window off its place.
    endShake();
    Effect::onDetached();
}
